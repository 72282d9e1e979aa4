#!/usr/bin/env python3
"""Checks the image of a built ZEBQRN.dll with the target's objdump, for builds that
cannot run it: the machine, that it is a DLL, the exports by ordinal and name, that it
imports system DLLs only (no mingw runtime DLL), its resources by type, name and language,
and the system kind of its type library.

    check_module_image.py OBJDUMP MODULE FORMAT      (FORMAT: pei-i386 or pei-x86-64)
"""
import re
import struct
import subprocess
import sys

EXPORTS = ["DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer", "DllUnregisterServer"]
# The DLLs that every Windows installation has, as the image names them.
SYSTEM_DLLS = ["ADVAPI32", "KERNEL32", "msvcrt", "ole32", "OLEAUT32", "USER32"]
# The type library's system kind (SYSKIND) by its value, and the one each machine's
# module carries.
SYSKINDS = ["SYS_WIN16", "SYS_WIN32", "SYS_MAC", "SYS_WIN64"]
SYSKIND = {"pei-i386": "SYS_WIN32", "pei-x86-64": "SYS_WIN64"}
NEUTRAL, US_ENGLISH = 0, 1033
RT_ICON, RT_STRING, RT_GROUP_ICON, RT_VERSION = "3", "6", "14", "16"
# (type, name, language, size or None): string 1000 lives in block 1000 / 16 + 1.
RESOURCES = [
    ("TYPELIB", "1", NEUTRAL, None),
    ("_IID_DDDATAMODEL", "1", NEUTRAL, 20),
    ("_IID_KERNELINFORMATION", "1", NEUTRAL, 20),
    (RT_ICON, "1", US_ENGLISH, None),
    (RT_ICON, "2", US_ENGLISH, None),
    (RT_ICON, "3", US_ENGLISH, None),
    (RT_GROUP_ICON, "100", US_ENGLISH, 6 + 14),
    (RT_GROUP_ICON, "101", US_ENGLISH, 6 + 2 * 14),
    (RT_STRING, str(1000 // 16 + 1), US_ENGLISH, None),
    (RT_VERSION, "1", US_ENGLISH, None),
]


def resources(dump):
    """(type, name, language, size) of every resource leaf in objdump's listing."""
    found = []
    path = {}
    entry = re.compile(r"^[0-9a-f]+( +)Entry: (?:name: \[[^\]]*\]: (\S+)|ID: (?:0x)?([0-9a-f]+)), Value")
    leaf = re.compile(r"^[0-9a-f]+ +Leaf: Addr: \S+, Size: 0x([0-9a-f]+)")
    for line in dump.splitlines():
        m = entry.match(line)
        if m:
            depth = (len(m.group(1)) - 3) // 2  # 0 type, 1 name, 2 language
            path[depth] = m.group(2) if m.group(2) else str(int(m.group(3), 16))
            continue
        m = leaf.match(line)
        if m:
            found.append((path[0], path[1], int(path[2]), int(m.group(1), 16)))
    return found


def resource_data(module, kind, name):
    """The bytes of the first resource of that type and name (both names, not ids), read
    from the image's resource directory; None if there is none."""
    with open(module, "rb") as file:
        image = file.read()
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    sections, optional_size = struct.unpack_from("<H12xH", image, pe + 6)
    optional = pe + 24
    pe32_plus = struct.unpack_from("<H", image, optional)[0] == 0x20B
    resource_rva = struct.unpack_from("<I", image, optional + (112 if pe32_plus else 96) + 2 * 8)[0]
    if resource_rva == 0:
        return None

    def offset(rva):
        for at in range(optional + optional_size, optional + optional_size + 40 * sections, 40):
            size, address, _, raw = struct.unpack_from("<4I", image, at + 8)
            if address <= rva < address + size:
                return raw + rva - address
        raise ValueError("address 0x%x in no section" % rva)

    root = offset(resource_rva)

    def entries(directory):
        """(name or id, offset of the subdirectory or data entry, whether a subdirectory)"""
        named, ids = struct.unpack_from("<HH", image, root + directory + 12)
        for at in range(root + directory + 16, root + directory + 16 + 8 * (named + ids), 8):
            key, target = struct.unpack_from("<II", image, at)
            if key & 0x80000000:
                length = struct.unpack_from("<H", image, root + (key & 0x7FFFFFFF))[0]
                start = root + (key & 0x7FFFFFFF) + 2
                key = image[start:start + 2 * length].decode("utf-16-le")
            yield key, target & 0x7FFFFFFF, bool(target & 0x80000000)

    def find(directory, key):
        return next((target for found, target, sub in entries(directory) if found == key and sub), None)

    names = find(0, kind)
    languages = find(names, name) if names is not None else None
    if languages is None:
        return None
    data = next((target for _, target, sub in entries(languages) if not sub), None)
    if data is None:
        return None
    rva, size = struct.unpack_from("<II", image, root + data)
    return image[offset(rva):offset(rva) + size]


def type_library_syskind(module):
    """The system kind of the type library resource (TYPELIB 1), from its header (MSFT
    format): the low four bits of the flags word that follows the magic, the format
    version, the library id and two locales; None without such a type library."""
    library = resource_data(module, "TYPELIB", 1)
    if library is None or library[:4] != b"MSFT":
        return None
    kind = struct.unpack_from("<I", library, 0x14)[0] & 0xF
    return SYSKINDS[kind] if kind < len(SYSKINDS) else str(kind)


def main():
    objdump, module, image_format = sys.argv[1:4]
    dump = subprocess.run([objdump, "-f", "-p", module], check=True, capture_output=True, text=True).stdout
    failures = []

    def expect(condition, what):
        if not condition:
            failures.append(what)

    expect(("file format " + image_format) in dump, "machine type " + image_format)
    expect(re.search(r"^\tDLL$", dump, re.MULTILINE), "a DLL")
    expect(re.search(r"^Name\s+[0-9a-f]+ ZEBQRN\.dll$", dump, re.MULTILINE), "export table names ZEBQRN.dll")
    expect(re.search(r"^Ordinal Base\s+1$", dump, re.MULTILINE), "ordinal base 1")
    table = dump.split("[Ordinal/Name Pointer] Table", 1)[-1].split("\n\n", 1)[0]
    exported = dict((name, int(index) + 1) for index, name in re.findall(r"\[\s*(\d+)\] (\S+)", table))
    expect(exported == {name: n + 1 for n, name in enumerate(EXPORTS)}, "exports by ordinal: %s" % exported)
    imports = re.findall(r"DLL Name: (\S+)", dump)
    allowed = {name.lower() + ".dll" for name in SYSTEM_DLLS}
    others = [name for name in imports if name.lower() not in allowed]
    expect(imports and not others, "imports of system DLLs only (%s), not %s" % (", ".join(SYSTEM_DLLS), others))
    found = resources(dump)
    for kind, name, language, size in RESOURCES:
        match = [r for r in found if r[:3] == (kind, name, language) and (size is None or r[3] == size)]
        expect(match, "resource %s %s language %d%s" % (kind, name, language, "" if size is None else " size %d" % size))
    syskind = type_library_syskind(module)
    expect(syskind == SYSKIND[image_format], "type library system kind %s, not %s" % (SYSKIND[image_format], syskind))

    for failure in failures:
        print("missing: " + failure)
    print("%s: %s" % (module, "FAILED" if failures else "ok"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
