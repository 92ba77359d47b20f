* 68HC11 bit operations on a port, with cycle counts
        opt     c
PORTB   equ     $04
REGS    equ     $1000
        org     $E000
RESET   lds     #$00FF
        ldx     #REGS
WAIT    brclr   PORTB,x $01 WAIT
        bset    PORTB,x $80
        ldy     #TABLE
        ldaa    0,y
        sty     2,y
        opt     noc
        bra     RESET
TABLE   fdb     $1234,TABLE
        fill    $AA,3
        org     $FFFE
        fdb     RESET
