#!/usr/bin/env python3
"""Checks the image of a built ZEBQRN.dll with the target's objdump, for builds that
cannot run it: the machine, that it is a DLL, the exports by ordinal and name, no
mingw runtime DLL among its imports, and its resources by type, name and language.

    check_module_image.py OBJDUMP MODULE FORMAT      (FORMAT: pei-i386 or pei-x86-64)
"""
import re
import subprocess
import sys

EXPORTS = ["DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer", "DllUnregisterServer"]
RUNTIME_DLLS = re.compile(r"libgcc|libstdc\+\+|libwinpthread", re.IGNORECASE)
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
    expect(imports and not any(RUNTIME_DLLS.search(name) for name in imports), "no mingw runtime DLL: %s" % imports)
    found = resources(dump)
    for kind, name, language, size in RESOURCES:
        match = [r for r in found if r[:3] == (kind, name, language) and (size is None or r[3] == size)]
        expect(match, "resource %s %s language %d%s" % (kind, name, language, "" if size is None else " size %d" % size))

    for failure in failures:
        print("missing: " + failure)
    print("%s: %s" % (module, "FAILED" if failures else "ok"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
