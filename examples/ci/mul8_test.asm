* mul8_test.asm - the test of MUL8. Runs every case of the table and
* stops with A = 0 when each product is right, else with A = the number
* of the first wrong case (1, 2, ...), after printing a line that says
* which. "korval --run --status-a" makes A its exit status.
SSTOP   equ     $00             the simulator's stop
DISPLAY equ     $41             print the text at X

        org     $0100
START   lds     #$01FF
        ldx     #CASES
NEXT    cpx     #CASEND
        beq     PASS
        stx     CASE
        ldaa    0,x             the two factors
        ldab    1,x
        jsr     MUL8
        ldx     CASE
        inc     NUMBER
        cmpa    2,x             the product's high byte
        bne     FAIL
        cmpb    3,x             and its low byte
        bne     FAIL
        inx
        inx
        inx
        inx
        bra     NEXT
PASS    ldx     #OK
        fcb     DISPLAY
        clra
        fcb     SSTOP
FAIL    ldx     #BAD
        fcb     DISPLAY
        ldaa    NUMBER
        fcb     SSTOP

* A, B, then the product's high and low bytes.
CASES   fcb     0,0,0,0
        fcb     1,1,0,1
        fcb     12,10,0,120
        fcb     16,16,1,0
        fcb     200,3,$02,$58
        fcb     255,255,$FE,$01
CASEND  equ     *
CASE    rmb     2
NUMBER  fcb     0
OK      fcc     /mul8: every case passes/
        fcb     $0D,$0A,0
BAD     fcc     /mul8: a case gives a wrong product/
        fcb     $0D,$0A,0

        use     mul8.asm
        end
