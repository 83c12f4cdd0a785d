// A bounded decoder for uncompressed Windows BMP files. Every header field is
// checked against the number of bytes given before a single pixel is read.
#include "platform/bitmap.h"

#include <algorithm>
#include <bit>
#include <new>

#include "platform/files.h"
#include "platform/pixels.h"

namespace platform {

namespace {

constexpr size_t kFileHeaderSize = 14;
// The header size selects the layout: 12 bytes means 16-bit dimensions and 3-byte palette entries,
// 40 or more means signed 32-bit dimensions and 4-byte entries.
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kInfoHeaderWithMasksSize = 52;
constexpr uint32_t kRgb = 0;
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kAlphaBitFields = 6;
constexpr int64_t kMaxDimension = 65535;
// The most pixels one picture may hold (8192 x 8192, 256 MiB decoded). A
// 1-bit file within the file size limit could otherwise ask for gigabytes.
constexpr int64_t kMaxPixels = int64_t{1} << 26;

// Assembled byte by byte in little-endian order, so neither the alignment of `p` nor the host's
// byte order matters.
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

uint32_t ReadU32(const uint8_t* p) {
  // Each byte is widened to unsigned before the shift, because a high byte of 0x80 or more shifted
  // by 24 would not fit a signed int.
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// One colour channel of a 16- or 32-bit pixel, given by its bit mask.
struct ChannelField {
  uint32_t mask = 0;
  int shift = 0;
  // 0 marks a channel without a mask, which ExpandTo8 reads as 0.
  int bits = 0;
};

ChannelField MakeField(uint32_t mask) {
  ChannelField field;
  field.mask = mask;
  // An empty mask has to leave here: its count of trailing zeros is 32, and shifting a 32-bit
  // value by 32 is undefined.
  if (mask == 0) return field;
  field.shift = std::countr_zero(mask);
  // The width runs from the lowest to the highest set bit: 0x07E0 has shift 5, leaves 0x3F and
  // gives 6 bits.
  field.bits = 32 - std::countl_zero(mask >> field.shift);
  return field;
}

// A channel value widened (or narrowed) to 8 bits. Narrow channels repeat
// their bits, so a 5-bit 31 becomes 255 and reduces back to 31 exactly.
uint32_t ExpandTo8(uint32_t pixel, const ChannelField& field) {
  if (field.bits == 0) return 0;
  const uint32_t value = (pixel & field.mask) >> field.shift;
  // Wide channels keep their top bits: a 10-bit 1023 becomes 255.
  if (field.bits >= 8) return value >> (field.bits - 8);
  uint32_t out = 0;
  int filled = 0;
  while (filled < 8) {
    // A 5-bit 16 takes two rounds, giving 528 in 10 bits, and dropping the 2 extra bits leaves
    // 132, whose top five bits are 16 again.
    out = (out << field.bits) | value;
    filled += field.bits;
  }
  return out >> (filled - 8);
}

// ReadLayout fills this as it goes, so the contents count only when it returned true. The row
// decoder relies on its checks and makes no bounds checks on the file's bytes.
struct BmpLayout {
  int64_t width = 0;
  int64_t rows = 0;
  bool topDown = false;
  unsigned bitCount = 0;
  uint64_t pixelOffset = 0;
  uint64_t stride = 0;
  ChannelField red, green, blue;
  uint32_t palette[256] = {};
  uint32_t paletteCount = 0;
};

// Reads and checks the headers, the masks and the palette.
bool ReadLayout(const uint8_t* data, size_t size, BmpLayout& layout) {
  // These 26 bytes cover the pixel offset, the header size and every field read from a core
  // header.
  if (size < kFileHeaderSize + kCoreHeaderSize || data[0] != 'B' || data[1] != 'M') return false;
  const uint32_t headerSize = ReadU32(data + 14);
  const bool core = headerSize == kCoreHeaderSize;
  // Subtracting from `size`, which is at least 26 here, cannot wrap, whereas adding to a huge
  // `headerSize` in 32 bits could.
  if (!core && (headerSize < kInfoHeaderSize || headerSize > size - kFileHeaderSize)) return false;
  const uint8_t* info = data + kFileHeaderSize;
  uint32_t compression = kRgb;
  uint32_t colorsUsed = 0;
  int64_t height = 0;
  if (core) {
    layout.width = ReadU16(info + 4);
    height = ReadU16(info + 6);
    layout.bitCount = ReadU16(info + 10);
  } else {
    layout.width = static_cast<int32_t>(ReadU32(info + 4));
    height = static_cast<int32_t>(ReadU32(info + 8));
    layout.bitCount = ReadU16(info + 14);
    compression = ReadU32(info + 16);
    colorsUsed = ReadU32(info + 32);
  }
  layout.topDown = height < 0;
  // A negative height means the rows are stored from the top. The 64-bit type lets even the lowest
  // 32-bit value be negated without overflow.
  layout.rows = height < 0 ? -height : height;
  // Each side is bounded before the product is taken, so the product cannot overflow. A picture of
  // 8192 x 8192 is exactly at the limit and passes.
  if (layout.width < 1 || layout.width > kMaxDimension || layout.rows < 1 ||
      layout.rows > kMaxDimension || layout.width * layout.rows > kMaxPixels) {
    return false;
  }

  uint64_t afterHeaders = kFileHeaderSize + static_cast<uint64_t>(headerSize);
  const unsigned bits = layout.bitCount;
  if (bits == 16 || bits == 32) {
    uint32_t masks[3];
    if (compression == kRgb) {
      const bool wide = bits == 32;
      // Without masks a 16-bit pixel has 5 bits a channel and its top bit is ignored.
      masks[0] = wide ? 0xFF0000u : 0x7C00u;
      masks[1] = wide ? 0x00FF00u : 0x03E0u;
      masks[2] = wide ? 0x0000FFu : 0x001Fu;
    } else if (compression == kBitFields || compression == kAlphaBitFields) {
      if (core) return false;
      const uint8_t* maskData = info + kInfoHeaderSize;
      // From 52 bytes on, the masks are part of the header, at the same distance from its start.
      if (headerSize < kInfoHeaderWithMasksSize) {
        // The masks follow a plain 40-byte header.
        const uint64_t maskBytes = compression == kAlphaBitFields ? 16 : 12;
        if (afterHeaders + maskBytes > size) return false;
        maskData = data + afterHeaders;
        // The palette or pixels come after the masks. With 16 mask bytes the fourth mask is
        // skipped over but not read.
        afterHeaders += maskBytes;
      }
      for (int c = 0; c < 3; ++c) masks[c] = ReadU32(maskData + 4 * c);
      // A mask reaching above bit 15 could never match a 16-bit pixel, so the file is refused.
      if (bits == 16 && ((masks[0] | masks[1] | masks[2]) >> 16) != 0) return false;
    } else {
      return false;
    }
    layout.red = MakeField(masks[0]);
    layout.green = MakeField(masks[1]);
    layout.blue = MakeField(masks[2]);
  } else if (bits == 1 || bits == 4 || bits == 8 || bits == 24) {
    if (compression != kRgb) return false;
  } else {
    return false;
  }

  const uint32_t offset = ReadU32(data + 10);
  if (bits <= 8) {
    const uint32_t entrySize = core ? 3 : 4;
    uint32_t count = colorsUsed != 0 ? colorsUsed : (1u << bits);
    // `palette` has 256 entries, so a larger count must not reach the loop below.
    if (count > 256) return false;
    // Writers often store fewer entries than the depth implies; the palette
    // ends where the pixels begin.
    if (offset > afterHeaders) {
      // With a 40-byte header and pixels at 118, (118 - 54) / 4 leaves 16 entries even if the
      // depth implies 256. An offset of 0 or one inside the headers leaves the count as it is.
      count = std::min<uint64_t>(count, (offset - afterHeaders) / entrySize);
    }
    if (afterHeaders + static_cast<uint64_t>(count) * entrySize > size) return false;
    const uint8_t* entry = data + afterHeaders;
    for (uint32_t i = 0; i < count; ++i, entry += entrySize) {
      // Entries are stored blue, green, red and packed here as 0xRRGGBB.
      layout.palette[i] = (static_cast<uint32_t>(entry[2]) << 16) | (entry[1] << 8) | entry[0];
    }
    layout.paletteCount = count;
    afterHeaders += static_cast<uint64_t>(count) * entrySize;
  }

  // An offset of 0 is taken to mean that the pixels follow directly after the headers, masks and
  // palette.
  layout.pixelOffset = offset != 0 ? offset : afterHeaders;
  if (layout.pixelOffset < kFileHeaderSize + static_cast<uint64_t>(headerSize)) return false;
  const uint64_t rowBits = static_cast<uint64_t>(layout.width) * bits;
  // Rows are padded to 4 bytes: 3 pixels of 24 bits are 72 bits, which take 12 bytes, of which the
  // last row needs only 9.
  layout.stride = (rowBits + 31) / 32 * 4;
  // The last row needs only its pixels, not its padding.
  const uint64_t needed = layout.pixelOffset + layout.stride * (layout.rows - 1) + (rowBits + 7) / 8;
  // This is the check that lets DecodeRow read each row freely. The sum cannot wrap, since the
  // bounded dimensions keep it far below 64 bits.
  return needed <= size;
}

uint32_t PaletteColour(const BmpLayout& layout, uint32_t index) {
  // Pixels may name entries the file never stored; those come out black.
  return index < layout.paletteCount ? layout.palette[index] : 0;
}

uint32_t MaskedColour(const BmpLayout& layout, uint32_t pixel) {
  return (ExpandTo8(pixel, layout.red) << 16) | (ExpandTo8(pixel, layout.green) << 8) |
         ExpandTo8(pixel, layout.blue);
}

void DecodeRow(const BmpLayout& layout, const uint8_t* row, uint32_t* out) {
  const int64_t width = layout.width;
  switch (layout.bitCount) {
    case 1:
      for (int64_t x = 0; x < width; ++x) {
        // The leftmost pixel is the top bit: x = 10 reads byte 1 shifted right by 5.
        out[x] = PaletteColour(layout, (row[x >> 3] >> (7 - (x & 7))) & 1);
      }
      break;
    case 4:
      for (int64_t x = 0; x < width; ++x) {
        const uint8_t pair = row[x >> 1];
        // The even pixel of each pair is in the high half of the byte.
        out[x] = PaletteColour(layout, (x & 1) ? (pair & 0x0F) : (pair >> 4));
      }
      break;
    case 8:
      for (int64_t x = 0; x < width; ++x) out[x] = PaletteColour(layout, row[x]);
      break;
    case 16:
      for (int64_t x = 0; x < width; ++x) out[x] = MaskedColour(layout, ReadU16(row + 2 * x));
      break;
    case 24:
      for (int64_t x = 0; x < width; ++x) {
        const uint8_t* p = row + 3 * x;
        out[x] = (static_cast<uint32_t>(p[2]) << 16) | (p[1] << 8) | p[0];
      }
      break;
    case 32:
      for (int64_t x = 0; x < width; ++x) out[x] = MaskedColour(layout, ReadU32(row + 4 * x));
      break;
  }
}

}  // namespace

bool DecodeBmp(const uint8_t* data, size_t size, Image& out) {
  if (data == nullptr) return false;
  BmpLayout layout;
  if (!ReadLayout(data, size, layout)) return false;
  Image image;
  try {
    // At most 2^26 pixels are asked for; if memory runs out the picture is refused like a
    // malformed one.
    image.rgb.resize(static_cast<size_t>(layout.width * layout.rows));
  } catch (const std::bad_alloc&) {
    return false;
  }
  image.width = static_cast<int>(layout.width);
  image.height = static_cast<int>(layout.rows);
  for (int64_t y = 0; y < layout.rows; ++y) {
    // Files usually store the bottom row first, while the image starts at the top: with 3 rows, y
    // = 0 reads file row 2.
    const int64_t fileRow = layout.topDown ? y : layout.rows - 1 - y;
    const uint8_t* row = data + layout.pixelOffset + layout.stride * fileRow;
    DecodeRow(layout, row, image.rgb.data() + y * layout.width);
  }
  // Assigned only after everything succeeded, so on failure `out` keeps its old contents.
  out = std::move(image);
  return true;
}

bool LoadBmpFile(const std::string& path, Image& out) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) return false;
  return DecodeBmp(bytes.data(), bytes.size(), out);
}

Surface* SurfaceFromImage(const Image& image) {
  // The loop below runs over `rgb` and writes the same index in the surface, so a size that
  // disagrees with the dimensions could write outside it.
  if (image.rgb.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) {
    return nullptr;
  }
  Surface* surface = CreateSurface(image.width, image.height);
  if (!surface) return nullptr;
  for (size_t i = 0; i < image.rgb.size(); ++i) {
    const uint32_t c = image.rgb[i];
    // The casts keep the low byte, so 0x123456 splits into 0x12, 0x34 and 0x56.
    surface->pixels[i] = PackRgb(static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                                 static_cast<uint8_t>(c));
  }
  return surface;
}

}  // namespace platform
