* Counts down from 5 and prints each digit
        nam     count
DIGITS  equ     5
        org     $0100
START   ldaa    #DIGITS
LOOP    jsr     SHOW       forward reference: extended
        deca
        bne     LOOP
        fcb     $00        stop

SHOW    psha
        adda    #'0
        staa    TEXT
        ldx     #TEXT
        fcb     $41        display
        pula
        rts
TEXT    fcc     "?"
        fcb     13,10,0
        end     START
