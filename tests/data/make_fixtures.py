#!/usr/bin/env python3
"""Writes the hostile fixtures of this folder. Each is the smallest file that
showed its fault; the tests and the fuzz targets read them as they stand.
(model/rich-project.xml is not made here: the model writer wrote it, and
the tests hold the writer to its bytes.)

    python3 tests/data/make_fixtures.py
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
MODEL_NAME = b"magazine.xml"
SMALL_MODEL = b'<quillon format="1"><magazine id="1"/></quillon>'


def local_header(name, crc, csize, usize, method, extra=b""):
    return struct.pack("<IHHHHHIIIHH", 0x04034B50, 45, 0x0800, method, 0, 0x2821,
                       crc, csize, usize, len(name), len(extra)) + name + extra


def central_header(name, crc, csize, usize, method, offset, extra=b""):
    return struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 0x031E, 45, 0x0800, method, 0, 0x2821,
                       crc, csize, usize, len(name), len(extra), 0, 0, 0, 0o100644 << 16,
                       offset) + name + extra


def end_record(count, size, offset):
    return struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, count, count, size, offset, 0)


def deflate(data):
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    return packer.compress(data) + packer.flush()


def write(relative, data):
    with open(os.path.join(HERE, relative), "wb") as out:
        out.write(data)


def overlapping_entries():
    # One entry's bytes, listed twice in the central directory under two
    # names of the same length: each listing unpacks the same data again.
    crc = zlib.crc32(SMALL_MODEL)
    size = len(SMALL_MODEL)
    body = local_header(MODEL_NAME, crc, size, size, 0) + SMALL_MODEL
    names = [MODEL_NAME, b"media/copy.x"]
    directory = b"".join(central_header(n, crc, size, size, 0, 0) for n in names)
    write("package/overlapping-entries.qlp", body + directory + end_record(len(names), len(directory), len(body)))


def larger_than_any_disk():
    # A sound model entry and one that says it unpacks to 1 PiB (Zip64).
    crc = zlib.crc32(SMALL_MODEL)
    size = len(SMALL_MODEL)
    model = local_header(MODEL_NAME, crc, size, size, 0) + SMALL_MODEL
    data = deflate(b"\0" * 1024)
    usize = 1 << 50
    name = b"media/huge.bin"
    local_extra = struct.pack("<HHQQ", 1, 16, usize, len(data))
    huge = local_header(name, 0, 0xFFFFFFFF, 0xFFFFFFFF, 8, local_extra) + data
    central_extra = struct.pack("<HHQQ", 1, 16, usize, len(data))
    directory = central_header(MODEL_NAME, crc, size, size, 0, 0) + \
        central_header(name, 0, 0xFFFFFFFF, 0xFFFFFFFF, 8, len(model), central_extra)
    body = model + huge
    write("package/larger-than-any-disk.qlp", body + directory + end_record(2, len(directory), len(body)))


def nested(depth):
    return (b'<quillon format="1"><magazine id="1">' + b"<page>" * depth + b"</page>" * depth +
            b"</magazine></quillon>")


def deep_model_package():
    # 40,000 pages, each inside the one before: the reader's recursion ran
    # out of stack on it.
    model = nested(40000)
    data = deflate(model)
    crc = zlib.crc32(model)
    body = local_header(MODEL_NAME, crc, len(data), len(model), 8) + data
    directory = central_header(MODEL_NAME, crc, len(data), len(model), 8, 0)
    write("package/nested-40000-pages.qlp", body + directory + end_record(1, len(directory), len(body)))


def unknown_object_type():
    # An action entry whose source names object type 8, which does not exist.
    entry = ('{"action":"","args":[],"delay":"0","event":"","property":"",'
             '"source":"8 1 2","target":"1 1 2","type":1}')
    entry = entry.replace('"', "&quot;").encode()
    write("model/action-entry-of-no-type.xml",
          b'<quillon format="1"><magazine id="1"><page id="2"><scripts><entry>' + entry +
          b"</entry></scripts></page></magazine></quillon>")


def deep_model():
    # Just past the deepest tree a project may hold.
    write("model/nested-300-pages.xml", nested(300))


# Inputs of the drag fuzz target (tests/fuzz/fuzz_drag.cpp): the drop
# action (0 move, 1 copy), the row, the drop target (the n-th base of its
# tree, 0 the magazine), then the drag format: a 16-bit count and QStrings.
def drag(action, row, target, paths, count=None):
    data = struct.pack(">h", len(paths) if count is None else count)
    for path in paths:
        text = path.encode("utf-16-be")
        data += struct.pack(">I", len(text)) + text
    return bytes([action, row & 0xFF, target]) + data


def drags():
    # The master m dropped onto its own shadow on page C: the shadow that
    # told the place went with the move.
    write("drag/master-onto-its-shadow.bin", drag(0, -1, 4, ["0 2"]))
    # One block twice, once with two blanks: the undo refused the list.
    write("drag/one-block-twice.bin", drag(0, -1, 11, ["0 3", "0  3"]))
    # Blanks, a tab and leading zeros: the undo read them otherwise.
    write("drag/paths-in-loose-form.bin", drag(0, -1, 11, [" 0\t3", "00  04 "]))
    # Page Q moved below P, whose master block it then showed; the undo
    # left the shadow on Q. The count claims more paths than follow.
    write("drag/page-out-from-below-a-master.bin", drag(0, -1, 1, ["1"], count=1034))


# Inputs of the actions fuzz target (tests/fuzz/fuzz_actions.cpp): the
# format (bit 0: content-tree paths) and the drop action (bits 1-2), the
# table's scope (the n-th base, 0 the magazine), the row and the column
# dropped on, then the drag format.
def actions():
    # The shadow of the master on the nested page dropped onto the source
    # cell: the entry went to the shadow, which is never saved.
    write("actions/shadow-onto-the-source.bin", bytes([1 | (1 << 1), 1, 0, 1]) + drag(0, 0, 0, ["0 0 1"])[3:])


# Inputs of the style-set fuzz target (tests/fuzz/fuzz_styles.cpp): the
# editor's settings file.
def styles():
    # A NUL inside a value: the model file drops it, so the first save
    # held a colour that the next load took for the default.
    write("styles/a-nul-inside-a-value.ini", b"[defaultStyle]\nstyle\\controlColor=#e0\0e0e0\n")


if __name__ == "__main__":
    overlapping_entries()
    larger_than_any_disk()
    deep_model_package()
    deep_model()
    unknown_object_type()
    drags()
    actions()
    styles()
