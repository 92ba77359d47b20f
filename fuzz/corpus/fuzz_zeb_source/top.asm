 org $fffe
 fdb $1234
