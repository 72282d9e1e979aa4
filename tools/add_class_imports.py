#!/usr/bin/env python3
"""Adds interfaces of an imported type library to the classes of a widl-built one.

widl writes a class's interfaces only from the library it compiles: an interface that
another library defines is copied in whole instead of referred to. This step appends,
to each named class, a reference to an interface of the imported library, the way
type library compilers write imported types: a GUID entry, an import-file entry for the
library, an import entry for the interface and a reference record of the class.

    add_class_imports.py IN.tlb OUT.tlb --library FILE=PATH.tlb --implements CLASS=INTERFACE ...

FILE is the library's file name as the type library records it ("ZEBHartComps.dll");
PATH.tlb is a compiled copy of that library, read for its ids, version and locale.
"""
import argparse
import struct
import sys

HEADER_INTS = 21
H_POSGUID, H_LCID2, H_VARFLAGS, H_VERSION, H_NRTYPEINFOS, H_NIMPINFOS = 2, 4, 5, 6, 8, 20
SEGMENTS = 15
SEG_TYPEINFO, SEG_IMPORTINFO, SEG_IMPORTFILES, SEG_REFERENCES, SEG_GUIDHASH, SEG_GUID, SEG_NAME = 0, 1, 2, 3, 4, 5, 7
# The order in which compilers lay the segments out in the file.
FILE_ORDER = [0, 4, 5, 3, 1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 14]
TYPEINFO_SIZE = 0x64
TI_TYPEKIND, TI_MEMOFFSET, TI_POSGUID, TI_NAME, TI_IMPLTYPES, TI_DATATYPE1 = 0x00, 0x04, 0x2C, 0x34, 0x4C, 0x54
GUID_ENTRY_SIZE = 24
IMPINFO_OFFSET_IS_GUID = 0x10000
TKIND_COCLASS = 5


class TypeLib:
    def __init__(self, data):
        self.header = list(struct.unpack_from("<%di" % HEADER_INTS, data, 0))
        pos = 4 * HEADER_INTS
        self.help_dll = b""
        if self.header[H_VARFLAGS] & 0x100:
            self.help_dll = data[pos:pos + 4]
            pos += 4
        count = self.header[H_NRTYPEINFOS]
        self.typeinfo_offsets = list(struct.unpack_from("<%di" % count, data, pos))
        pos += 4 * count
        self.segdir = [list(struct.unpack_from("<4i", data, pos + 16 * i)) for i in range(SEGMENTS)]
        self.segments = []
        end = 0
        for offset, length, _, _ in self.segdir:
            self.segments.append(bytearray(data[offset:offset + length]) if offset >= 0 else bytearray())
            if offset >= 0:
                end = max(end, offset + length)
        # What follows the segments is the member data of the type infos, which they
        # locate by file offset.
        self.members = data[end:]
        self.members_start = end
        for index in range(count):
            if self.memoffset(index) < end:
                sys.exit("member data before the segments: not a layout this step knows")

    def int_at(self, segment, offset):
        return struct.unpack_from("<i", self.segments[segment], offset)[0]

    def set_int(self, segment, offset, value):
        struct.pack_into("<i", self.segments[segment], offset, value)

    def typeinfo(self, index):
        return self.typeinfo_offsets[index]

    def memoffset(self, index):
        return self.int_at(SEG_TYPEINFO, self.typeinfo(index) + TI_MEMOFFSET)

    def name(self, name_offset):
        length = self.segments[SEG_NAME][name_offset + 8]
        return self.segments[SEG_NAME][name_offset + 12:name_offset + 12 + length].decode("ascii")

    def guid(self, guid_offset):
        return bytes(self.segments[SEG_GUID][guid_offset:guid_offset + 16])

    def find_typeinfo(self, name):
        for index in range(self.header[H_NRTYPEINFOS]):
            if self.name(self.int_at(SEG_TYPEINFO, self.typeinfo(index) + TI_NAME)) == name:
                return index
        sys.exit("no type named %s" % name)

    def library_guid(self):
        return self.guid(self.header[H_POSGUID])

    def append(self, segment, data):
        offset = len(self.segments[segment])
        self.segments[segment] += data
        return offset

    def add_guid(self, guid, hreftype):
        # The GUID hash: the eight 16-bit words of the GUID, exclusive-or'ed, modulo 32.
        bucket = 0
        for (word,) in struct.iter_unpack("<h", guid):
            bucket ^= word
        bucket &= 0x1F
        head = self.int_at(SEG_GUIDHASH, 4 * bucket)
        offset = self.append(SEG_GUID, guid + struct.pack("<ii", hreftype, head))
        self.set_int(SEG_GUIDHASH, 4 * bucket, offset)
        return offset

    def add_import_file(self, guid_offset, lcid, version, file_name):
        name = file_name.encode("ascii")
        entry = struct.pack("<iiiH", guid_offset, lcid, version, (len(name) << 2) | 1) + name
        entry += b"W" * (-len(entry) % 4)
        return self.append(SEG_IMPORTFILES, entry)

    def add_import(self, typekind, file_offset, guid):
        offset = len(self.segments[SEG_IMPORTINFO])
        guid_offset = self.add_guid(guid, offset + 1)
        flags = (typekind << 24) | IMPINFO_OFFSET_IS_GUID | self.header[H_NIMPINFOS]
        self.header[H_NIMPINFOS] += 1
        return self.append(SEG_IMPORTINFO, struct.pack("<iii", flags, file_offset, guid_offset))

    def add_implemented(self, class_index, hreftype):
        base = self.typeinfo(class_index)
        if self.int_at(SEG_TYPEINFO, base + TI_TYPEKIND) & 0xF != TKIND_COCLASS:
            sys.exit("not a class")
        record = self.append(SEG_REFERENCES, struct.pack("<iiii", hreftype, 0, -1, -1))
        last = self.int_at(SEG_TYPEINFO, base + TI_DATATYPE1)
        while self.int_at(SEG_REFERENCES, last + 12) != -1:
            last = self.int_at(SEG_REFERENCES, last + 12)
        self.set_int(SEG_REFERENCES, last + 12, record)
        impl_types = struct.unpack_from("<H", self.segments[SEG_TYPEINFO], base + TI_IMPLTYPES)[0]
        struct.pack_into("<H", self.segments[SEG_TYPEINFO], base + TI_IMPLTYPES, impl_types + 1)

    def serialize(self):
        pos = 4 * HEADER_INTS + len(self.help_dll) + 4 * len(self.typeinfo_offsets) + 16 * SEGMENTS
        for segment in FILE_ORDER:
            data = self.segments[segment]
            self.segdir[segment][0] = pos if data else -1
            self.segdir[segment][1] = len(data)
            pos += len(data)
        shift = pos - self.members_start
        for index in range(self.header[H_NRTYPEINFOS]):
            self.set_int(SEG_TYPEINFO, self.typeinfo(index) + TI_MEMOFFSET, self.memoffset(index) + shift)
        out = struct.pack("<%di" % HEADER_INTS, *self.header) + self.help_dll
        out += struct.pack("<%di" % len(self.typeinfo_offsets), *self.typeinfo_offsets)
        out += b"".join(struct.pack("<4i", *entry) for entry in self.segdir)
        out += b"".join(bytes(self.segments[segment]) for segment in FILE_ORDER)
        return out + self.members


def pair(text):
    if "=" not in text:
        raise argparse.ArgumentTypeError("expected NAME=VALUE: " + text)
    return tuple(text.split("=", 1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("input")
    parser.add_argument("output")
    parser.add_argument("--library", type=pair, required=True, help="FILE=PATH.tlb")
    parser.add_argument("--implements", type=pair, action="append", required=True, help="CLASS=INTERFACE")
    args = parser.parse_args()

    with open(args.input, "rb") as f:
        target = TypeLib(f.read())
    file_name, path = args.library
    with open(path, "rb") as f:
        imported = TypeLib(f.read())

    library_guid = target.add_guid(imported.library_guid(), 2)
    import_file = target.add_import_file(library_guid, imported.header[H_LCID2], imported.header[H_VERSION], file_name)
    for class_name, interface in args.implements:
        index = imported.find_typeinfo(interface)
        base = imported.typeinfo(index)
        typekind = imported.int_at(SEG_TYPEINFO, base + TI_TYPEKIND) & 0xF
        guid = imported.guid(imported.int_at(SEG_TYPEINFO, base + TI_POSGUID))
        reference = target.add_import(typekind, import_file, guid)
        target.add_implemented(target.find_typeinfo(class_name), reference | 1)

    with open(args.output, "wb") as f:
        f.write(target.serialize())


if __name__ == "__main__":
    main()
