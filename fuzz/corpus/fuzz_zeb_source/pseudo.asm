 nam test
 org $100
start ldaa #$41
 staa buf,x
 fcb 1,2,'A
 fdb start,*+2
 fcc /text/
 bsz 3
 fill $ff,2
 rmb 4
buf equ $200
 opt c,nol
 bra start
 end
