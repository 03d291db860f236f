"""Pictures as rows of 0xRRGGBB pixels: PNG files read and written with zlib alone, and the
screen of an Xvfb server read from its framebuffer file (XWD format)."""
import struct
import zlib


class Picture:
    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels  # pixels: row-major list

    def at(self, x, y):
        return self.pixels[y * self.width + x]

    def row(self, y):
        return self.pixels[y * self.width:(y + 1) * self.width]

    def crop(self, x, y, width, height):
        return Picture(width, height, [p for r in range(y, y + height) for p in self.pixels[r * self.width + x:r * self.width + x + width]])


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def read_png(path):
    """An 8-bit RGB or RGBA PNG without interlacing, as kronobal-script writes them."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path + " is not a PNG file"
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, color, _, _, interlace = header
    assert depth == 8 and color in (2, 6) and interlace == 0, "unsupported PNG layout"
    step = 3 if color == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * step
    previous = bytearray(stride)
    pixels = []
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - step] if i >= step else 0
            b = previous[i]
            c = previous[i - step] if i >= step else 0
            line[i] = (line[i] + (0, a, b, (a + b) // 2, _paeth(a, b, c))[kind]) & 0xFF
        pixels += [line[i] << 16 | line[i + 1] << 8 | line[i + 2] for i in range(0, stride, step)]
        previous = line
    return Picture(width, height, pixels)


def write_png(path, picture):
    raw = bytearray()
    for y in range(picture.height):
        raw.append(0)
        for p in picture.row(y):
            raw += bytes((p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", picture.width, picture.height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(bytes(raw))) + chunk(b"IEND", b""))


def read_xwd(path, x=0, y=0, width=None, height=None):
    """The part of an Xvfb screen (its -fbdir file, 24-bit depth in 32-bit pixels) that
    starts at x, y, by default all of it."""
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, pixmap_width, pixmap_height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line, colormap_entries = fields[7], fields[11], fields[12], fields[19]
    assert bits_per_pixel == 32, "the screen must be 24-bit"
    start = header_size + colormap_entries * 12
    width = pixmap_width - x if width is None else width
    height = pixmap_height - y if height is None else height
    order = "<" if byte_order == 0 else ">"
    pixels = []
    for row in range(y, y + height):
        line = data[start + row * bytes_per_line + x * 4:start + row * bytes_per_line + (x + width) * 4]
        pixels += [p & 0xFFFFFF for p in struct.unpack(order + "%dI" % width, line)]
    return Picture(width, height, pixels)
