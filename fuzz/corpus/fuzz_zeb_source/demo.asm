* demo.asm - a small 6800 program to try korval's run commands on.
*
* It prints a greeting, counts down from 5 in a loop that calls a
* subroutine, asks for a key with the simulator's INKEY service, echoes
* the key and stops. Assemble it with "zeb demo" (gives demo.m68 and
* demo.lst), load demo.m68 into korval, then for example:
*     G 0100        run from the start
*     T             trace one instruction at a time
*     B 0109        stop at the top of the counting loop
*
* The simulator's three service opcodes have no mnemonics in the
* assembler: they are written as plain bytes with FCB.
DISPLAY equ     $41             print the text at X, up to a 00 byte
INKEY   equ     $51             wait for a key, its code in A
SSTOP   equ     $00             end the run

        org     $0100
START   lds     #$01FF          stack at the top of page 1
        ldx     #HELLO
        fcb     DISPLAY
        ldab    #5              five passes round the loop
LOOP    bsr     SHOWB           print the count
        decb
        bne     LOOP
        ldx     #ASK
        fcb     DISPLAY
        fcb     INKEY           A = the key pressed
        staa    KEY             put it into the reply
        ldx     #REPLY
        fcb     DISPLAY
        fcb     SSTOP

* SHOWB prints accumulator B as one decimal digit and a line end.
* B is kept; A and X are changed.
SHOWB   pshb
        tba
        adda    #'0             the digit's character code
        staa    DIGIT
        ldx     #DIGIT
        fcb     DISPLAY
        pulb
        rts

HELLO   fcc     /Hello from the 6800/
        fcb     $0D,$0A,0
DIGIT   fcb     0,$0D,$0A,0
ASK     fcc     /Press a key: /
        fcb     0
REPLY   fcc     /You pressed /
KEY     fcb     0,$0D,$0A,0
        end
