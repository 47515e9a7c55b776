#!/usr/bin/env python3
"""Reads what a preview window wrote with readers other than Qt's: the CSV
of its measurements with the csv module, and the physical resolution of its
exported PNG (pHYs, read with struct and zlib) and TIFF (the resolution
tags, read with struct); the TIFF for ImageJ as ImageJ reads it (its
description and resolution tags), and the OME-TIFF with tifffile, the
reader of Python's microscopy tools (Debian's python3-tifffile)."""
import csv
import json
import math
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zlib

try:
    import tifffile
except ImportError:
    tifffile = None

COLUMNS = ["Index", "Kind", "Label", "Length", "Diameter", "Radius", "Circumference", "Area",
           "Angle", "Unit", "X1", "Y1", "X2", "Y2", "X3", "Y3", "Magnification", "\u00b5m per pixel",
           "Interior angle", "Image"]
VALUES = ["Length", "Diameter", "Radius", "Circumference", "Area", "Angle", "Interior angle"]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def png_resolution(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail("not a PNG")
    at = 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        crc, = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        if zlib.crc32(kind + body) & 0xffffffff != crc:
            fail("PNG chunk %r has a wrong CRC" % kind)
        if kind == b"pHYs":
            x, y, unit = struct.unpack(">IIB", body)
            if unit != 1:
                fail("pHYs unit is %d, not metres" % unit)
            return x, y
        at += 12 + length
    fail("the PNG has no pHYs chunk")


def tiff_resolution(path):
    tags = tiff_tags(path)
    unit = tags.get(296, 2)
    per_unit = {2: 1 / 0.0254, 3: 100.0}.get(unit)
    if per_unit is None:
        fail("TIFF resolution unit %r" % unit)
    return tags[282] * per_unit, tags[283] * per_unit


def tiff_tags(path):
    with open(path, "rb") as f:
        data = f.read()
    order = {b"II": "<", b"MM": ">"}.get(data[:2])
    if not order:
        fail("not a TIFF")
    magic, ifd = struct.unpack(order + "HI", data[2:8])
    if magic != 42:
        fail("not a TIFF")
    count, = struct.unpack(order + "H", data[ifd:ifd + 2])
    tags = {}
    for i in range(count):
        entry = data[ifd + 2 + 12 * i:ifd + 14 + 12 * i]
        tag, kind, n, value = struct.unpack(order + "HHI4s", entry)
        if kind == 5:  # rational, stored elsewhere
            offset, = struct.unpack(order + "I", value)
            num, den = struct.unpack(order + "II", data[offset:offset + 8])
            tags[tag] = num / den
        elif kind == 3:
            tags[tag], = struct.unpack(order + "H", value[:2])
        elif kind == 2:  # text
            where = struct.unpack(order + "I", value)[0] if n > 4 else None
            raw = data[where:where + n] if where is not None else value[:n]
            tags[tag] = raw.rstrip(b"\0").decode("utf-8")
    return tags


def close(a, b, rel):
    return abs(a - b) <= abs(b) * rel


def main():
    child = sys.argv[1]
    folder = tempfile.mkdtemp()
    run = subprocess.run([child, folder], stdout=subprocess.PIPE, timeout=240)
    if run.returncode != 0:
        fail("the child ended with %d" % run.returncode)
    expected = json.loads(run.stdout.decode("utf-8"))

    with open(folder + "/measurements.csv", newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    if rows[0] != COLUMNS:
        fail("header %r" % rows[0])
    body = rows[1:]
    if len(body) != len(expected["rows"]):
        fail("%d rows, expected %d" % (len(body), len(expected["rows"])))
    ppm = expected["pixelsPerMetre"]
    for number, (row, want) in enumerate(zip(body, expected["rows"]), start=1):
        cells = dict(zip(COLUMNS, row))
        if len(row) != len(COLUMNS):
            fail("row %d has %d cells" % (number, len(row)))
        if cells["Index"] != str(number) or cells["Kind"] != want["kind"] or cells["Label"] != want["label"]:
            fail("row %d: %r" % (number, row))
        if cells["Image"] != "photo.jpg":
            fail("row %d names the image %r" % (number, cells["Image"]))
        for column in VALUES:
            value = want[column.lower()]
            if value is None:
                if cells[column] != "":
                    fail("row %d %s should be empty: %r" % (number, column, cells[column]))
            elif not close(float(cells[column]), value, 1e-12):
                fail("row %d %s %s, expected %r" % (number, column, cells[column], value))
        for i, coordinate in enumerate(["X1", "Y1", "X2", "Y2", "X3", "Y3"]):
            points = want["points"]
            if i < len(points):
                if float(cells[coordinate]) != points[i]:
                    fail("row %d %s" % (number, coordinate))
            elif cells[coordinate] != "":
                fail("row %d %s should be empty" % (number, coordinate))
        if cells["Unit"] != want["unit"]:
            fail("row %d unit %r" % (number, cells["Unit"]))
        if want["kind"] == "angle" and cells["Unit"] != "\u00b0":
            fail("an angle's unit is %r" % cells["Unit"])
        if not close(float(cells["Magnification"]), expected["magnification"], 1e-12):
            fail("magnification %r" % cells["Magnification"])
        if not close(float(cells["\u00b5m per pixel"]), 1e6 / ppm, 1e-12):
            fail("micrometres per pixel %r" % cells["\u00b5m per pixel"])
    # The lengths follow from the pixels per metre the CSV states.
    line = dict(zip(COLUMNS, body[0]))
    pixels = math.hypot(300, 400)
    if not close(float(line["Length"]), pixels * float(line["\u00b5m per pixel"]) / 1000, 1e-9):
        fail("length and micrometres per pixel disagree")

    x, y = png_resolution(folder + "/exported.png")
    if x != round(ppm) or y != round(ppm):
        fail("PNG pHYs %d x %d, calibration %r" % (x, y, ppm))
    x, y = tiff_resolution(folder + "/exported.tif")
    # TIFF as Qt writes it: whole dots per inch unless a whole number per cm.
    if not close(x, ppm, 0.5 / (ppm * 0.0254)) or not close(y, ppm, 0.5 / (ppm * 0.0254)):
        fail("TIFF resolution %r x %r, calibration %r" % (x, y, ppm))
    # ImageJ: the resolution in its unit (centimetres), turned into
    # micrometres by its own header's "unit=um".
    x, y = tiff_resolution(folder + "/imagej.tif")
    tags = tiff_tags(folder + "/imagej.tif")
    if tags.get(270) != "ImageJ=1.53t\nunit=um\n" or tags.get(296) != 3:
        fail("ImageJ header %r, resolution unit %r" % (tags.get(270), tags.get(296)))
    if not close(1e6 / x, 1e6 / ppm, 1e-8) or not close(1e6 / y, 1e6 / ppm, 1e-8):
        fail("ImageJ pixel size %r um, calibration %r" % (1e6 / x, 1e6 / ppm))

    if tifffile is None:
        fail("python3-tifffile is missing (scripts/deps.sh installs it)")
    with tifffile.TiffFile(folder + "/photo.ome.tif") as ome:
        if not ome.is_ome:
            fail("tifffile does not take photo.ome.tif for an OME-TIFF")
        if ome.series[0].shape != (expected["height"], expected["width"], 3):
            fail("OME-TIFF shape %r" % (ome.series[0].shape,))
        root = ElementTree.fromstring(ome.ome_metadata)
        pixels = root.find(".//{http://www.openmicroscopy.org/Schemas/OME/2016-06}Pixels")
        unit = pixels.get("PhysicalSizeXUnit", "\u00b5m")
        if unit != "\u00b5m" or pixels.get("PhysicalSizeYUnit", "\u00b5m") != "\u00b5m":
            fail("OME-TIFF physical size in %r" % unit)
        for axis in ("PhysicalSizeX", "PhysicalSizeY"):
            if not close(float(pixels.get(axis)), 1e6 / ppm, 1e-12):
                fail("OME-TIFF %s %r, calibration %r um" % (axis, pixels.get(axis), 1e6 / ppm))
    print("PASS: %d measurements, %d pixels per metre" % (len(body), round(ppm)))


if __name__ == "__main__":
    main()
