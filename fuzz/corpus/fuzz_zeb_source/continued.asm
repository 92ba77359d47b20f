 fcb 1,\
2,3
 ldx #<$12
 ldy >$10,y
 bset $10 $01
 brclr 5,x $80 *
