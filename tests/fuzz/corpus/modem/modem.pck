; Modem list of the demo installation
; Lines that begin with a semicolon are ignored.
; Each record is three lines - the modem's name, the string that
; prepares it and the string that hangs it up - and a blank line.
;
;
;
;
;
;
;
;
;
;
;
;
;
;
;
;
;
;
;
;
;
;
;
;
;
;
;
;
;
;

Default String
AT Z
AT Z H0

Generic 14400 Modem
AT &F &C1 &D2
ATZ H0

Generic 28800 Modem
AT &F &C1 &D2 S7=55
ATZ H0

Generic 33600 Modem
AT &F E0 &C1 &D2
ATZ H0

Null Modem Cable
AT Z
AT Z
