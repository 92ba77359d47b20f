* mul8.asm - MUL8: the unsigned product of A and B in D (A the high
* byte, B the low byte), for the 6800, which has no MUL. Shift and add:
* the product is shifted left, and the multiplicand added to it, once
* for every bit of the multiplier, from its highest bit down.
* X is changed; MCAND and MPLIER are its working bytes.
MUL8    staa    MCAND
        stab    MPLIER
        clra
        clrb
        ldx     #8              eight bits of the multiplier
MLOOP   aslb                    product = product * 2
        rola
        asl     MPLIER          the next bit of the multiplier into C
        bcc     MNEXT
        addb    MCAND           a 1: product = product + multiplicand
        adca    #0
MNEXT   dex
        bne     MLOOP
        rts
MCAND   rmb     1
MPLIER  rmb     1
