"""A reader for X11 PCF bitmap fonts (only the tables needed for bitmaps)."""

import gzip
import struct
from pathlib import Path

PCF_ACCELERATORS = 1 << 1
PCF_METRICS = 1 << 2
PCF_BITMAPS = 1 << 3
PCF_BDF_ENCODINGS = 1 << 5
PCF_BDF_ACCELERATORS = 1 << 8


class PcfFont:
    def __init__(self, path):
        self.path = Path(path)
        self.data = gzip.open(path).read() if str(path).endswith(".gz") \
            else self.path.read_bytes()
        if self.data[:4] != b"\x01fcp":
            raise ValueError("%s is not a PCF font" % path)
        self.tables = self._read_toc()
        self.metrics = self._read_metrics()
        self.bitmaps = self._read_bitmaps()
        self.encoding = self._read_encoding()
        self.ascent, self.descent = self._read_ascent_descent()
        self.cell_width = max(m[2] for m in self.metrics)

    def _read_toc(self):
        count, = struct.unpack_from("<I", self.data, 4)
        tables = {}
        for i in range(count):
            kind, _, _, offset = struct.unpack_from("<IIII", self.data, 8 + 16 * i)
            tables[kind] = offset
        return tables

    def _table(self, kind):
        offset = self.tables[kind]
        fmt, = struct.unpack_from("<I", self.data, offset)
        endian = ">" if fmt & 4 else "<"
        return fmt, endian, offset + 4

    def _read_metrics(self):
        fmt, e, pos = self._table(PCF_METRICS)
        metrics = []
        if fmt & 0x100:
            count, = struct.unpack_from(e + "H", self.data, pos)
            pos += 2
            for _ in range(count):
                metrics.append(tuple(b - 0x80 for b in self.data[pos:pos + 5]))
                pos += 5
        else:
            count, = struct.unpack_from(e + "I", self.data, pos)
            pos += 4
            for _ in range(count):
                metrics.append(struct.unpack_from(e + "hhhhh", self.data, pos))
                pos += 12
        return metrics

    def _read_bitmaps(self):
        fmt, e, pos = self._table(PCF_BITMAPS)
        count, = struct.unpack_from(e + "I", self.data, pos)
        offsets = struct.unpack_from(e + "%dI" % count, self.data, pos + 4)
        base = pos + 4 + 4 * count + 16
        pad = 1 << (fmt & 3)
        msb_first = bool(fmt & 8)
        return [self._glyph_rows(base + offsets[i], self.metrics[i], pad, msb_first)
                for i in range(count)]

    def _glyph_rows(self, pos, metric, pad, msb_first):
        left, right, _, ascent, descent = metric
        width = right - left
        row_bytes = ((width + 7) // 8 + pad - 1) // pad * pad
        rows = []
        for r in range(ascent + descent):
            chunk = self.data[pos + r * row_bytes:pos + (r + 1) * row_bytes]
            shift = (lambda x: 7 - x % 8) if msb_first else (lambda x: x % 8)
            rows.append([(chunk[x // 8] >> shift(x)) & 1 for x in range(width)])
        return rows

    def _read_encoding(self):
        _, e, pos = self._table(PCF_BDF_ENCODINGS)
        min2, max2, min1, max1, _ = struct.unpack_from(e + "5h", self.data, pos)
        per_row = max2 - min2 + 1
        total = per_row * (max1 - min1 + 1)
        indices = struct.unpack_from(e + "%dH" % total, self.data, pos + 10)
        return {(min1 + k // per_row) * 256 + min2 + k % per_row: g
                for k, g in enumerate(indices) if g != 0xFFFF}

    def _read_ascent_descent(self):
        kind = PCF_BDF_ACCELERATORS if PCF_BDF_ACCELERATORS in self.tables \
            else PCF_ACCELERATORS
        _, e, pos = self._table(kind)
        return struct.unpack_from(e + "ii", self.data, pos + 8)

    def cell_grid(self, codepoint):
        """The glyph on its font cell (cell_width columns, ascent + descent
        rows, top row first), or None when the font lacks it."""
        index = self.encoding.get(codepoint)
        if index is None:
            return None
        left, _, _, ascent, _ = self.metrics[index]
        height = self.ascent + self.descent
        grid = [[0] * self.cell_width for _ in range(height)]
        for r, row in enumerate(self.bitmaps[index]):
            y = self.ascent - ascent + r
            for x, lit in enumerate(row):
                if not lit:
                    continue
                if not (0 <= y < height and 0 <= left + x < self.cell_width):
                    raise ValueError("%s: U+%04X reaches outside its cell"
                                     % (self.path.name, codepoint))
                grid[y][left + x] = 1
        return grid
