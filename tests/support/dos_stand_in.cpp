#include "support/dos_stand_in.h"

#include <QList>
#include <QMap>
#include <QPair>

namespace testsupport {

// Hand-assembled 8086 code, loaded at offset 100h:
//         mov si,80h ; mov cl,[si] ; xor ch,ch      cx = length of the tail at 81h
//         mov dx,81h ; jcxz keep
//         cmp byte [81h],' ' ; jne keep ; inc dx ; dec cx    drop the separating blank
// keep:   mov [len],cx ; mov [start],dx
//         mov ah,3Ch ; xor cx,cx ; mov dx,fname ; int 21h ; jc show     create CMDLINE.TXT
//         mov bx,ax ; mov ah,40h ; mov cx,[len] ; mov dx,[start] ; int 21h
//         mov ah,3Eh ; int 21h
// show:   mov ah,9 ; mov dx,before ; int 21h
//         mov ah,40h ; mov bx,1 ; mov cx,[len] ; mov dx,[start] ; int 21h
//         mov ah,9 ; mov dx,after ; int 21h
//         [mov ah,8 ; int 21h]                       wait for a key
//         mov ax,4C00h ; int 21h
QByteArray standInGame(bool waitForKey) {
    return standInProgram("game", waitForKey);
}

QByteArray standInProgram(const QByteArray& who, bool waitForKey) {
    QByteArray code;
    QList<QPair<int, QByteArray>> fixups; // where a data address goes, and which
    auto put = [&code](std::initializer_list<int> bytes) {
        for (int b : bytes)
            code.append(char(b));
    };
    auto address = [&](const char* label) {
        fixups.append({int(code.size()), QByteArray(label)});
        put({0, 0});
    };

    put({0xBE, 0x80, 0x00, 0x8A, 0x0C, 0x30, 0xED, 0xBA, 0x81, 0x00});
    put({0xE3});
    const int jcxz = code.size();
    put({0});
    put({0x80, 0x3E, 0x81, 0x00, 0x20, 0x75});
    const int jne = code.size();
    put({0, 0x42, 0x49});
    code[jcxz] = char(code.size() - (jcxz + 1));
    code[jne] = char(code.size() - (jne + 1));

    put({0x89, 0x0E});
    address("len");
    put({0x89, 0x16});
    address("start");
    put({0xB4, 0x3C, 0x31, 0xC9, 0xBA});
    address("fname");
    put({0xCD, 0x21, 0x72});
    const int jc = code.size();
    put({0, 0x89, 0xC3, 0xB4, 0x40, 0x8B, 0x0E});
    address("len");
    put({0x8B, 0x16});
    address("start");
    put({0xCD, 0x21, 0xB4, 0x3E, 0xCD, 0x21});
    code[jc] = char(code.size() - (jc + 1));

    put({0xB4, 0x09, 0xBA});
    address("before");
    put({0xCD, 0x21, 0xB4, 0x40, 0xBB, 0x01, 0x00, 0x8B, 0x0E});
    address("len");
    put({0x8B, 0x16});
    address("start");
    put({0xCD, 0x21, 0xB4, 0x09, 0xBA});
    address("after");
    put({0xCD, 0x21});
    if (waitForKey)
        put({0xB4, 0x08, 0xCD, 0x21});
    put({0xB8, 0x00, 0x4C, 0xCD, 0x21});

    QMap<QByteArray, int> labels;
    labels["len"] = code.size();
    put({0, 0});
    labels["start"] = code.size();
    put({0, 0});
    labels["fname"] = code.size();
    code.append("CMDLINE.TXT", 12); // with its terminating zero
    labels["before"] = code.size();
    code.append("The stand-in " + who + " received this command line:\r\n\"$");
    labels["after"] = code.size();
    code.append(waitForKey ? "\"\r\n\r\nIt is also in CMDLINE.TXT in the game folder.\r\n"
                             "Press any key to end.$"
                           : "\"\r\n$");

    for (const auto& [at, label] : fixups) {
        const int a = 0x100 + labels.value(label);
        code[at] = char(a & 0xFF);
        code[at + 1] = char(a >> 8);
    }
    return code;
}

} // namespace testsupport
