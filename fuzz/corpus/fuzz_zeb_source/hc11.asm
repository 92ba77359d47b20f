* hc11.asm - 68HC11 instructions: IDIV, the Y index register and the
* bit instructions. Run it in korval with the 68HC11 chosen (/ISHC11).
*
* It prints 1234 in decimal (IDIV by 10 gives one digit at a time, stored
* backward through Y), then sets, tests and clears bits of a flag byte in
* the direct page, and stops.
DISPLAY equ     $41             simulator service: print the text at X
SSTOP   equ     $00             simulator service: end the run
FLAGS   equ     $0040           a flag byte in the direct page

        org     $0100
START   lds     #$01FF
        ldd     #1234
        ldy     #BUFEND         digits go in from the end backward
NEXT    ldx     #10
        idiv                    X = D / 10, D = the remainder
        addb    #'0
        dey
        stab    0,y
        xgdx                    the quotient back into D
        cpd     #0
        bne     NEXT
        pshy                    X = Y, the first digit
        pulx
        fcb     DISPLAY

        clr     FLAGS
        bset    FLAGS $81       set bits 7 and 0
        brset   FLAGS $80 HIGH  taken: bit 7 is set
        ldx     #WRONG
        fcb     DISPLAY
HIGH    bclr    FLAGS $80
        brclr   FLAGS $01 WRONGB  not taken: bit 0 stays set
        ldx     #DONE
        fcb     DISPLAY
        fcb     SSTOP
WRONGB  ldx     #WRONG
        fcb     DISPLAY
        fcb     SSTOP

BUF     rmb     5               room for five digits
BUFEND  fcb     $0D,$0A,0
DONE    fcc     /bits set, tested and cleared/
        fcb     $0D,$0A,0
WRONG   fcc     /unexpected bit value/
        fcb     $0D,$0A,0
        end
