// The PNG reader: pictures written by the PNG writer read back pixel for
// pixel with their alpha, and damaged or oversized files are refused.
#include "platform/png_read.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/png_file.h"

namespace {

namespace fs = std::filesystem;

// Builds PNG files as byte vectors and checks what DecodePng makes of them. WritePng sends pixels
// through the project's own writer and a temporary file, while HandMadePng assembles the chunks
// itself for sample kinds given by depth and colour type. WithHeaderSize takes a valid file and
// swaps in a new header with a correct checksum, so that a refusal comes from the size and not
// from the CRC. The temporary file's name depends only on the process id, so calls in one process
// share it, and each must read and remove the file before the next begins.
std::vector<uint8_t> WritePng(int width, int height, int channels, const std::vector<uint8_t>& pixels) {
  const fs::path path = fs::temp_directory_path() / ("poko_png_" + std::to_string(getpid()) + ".png");
  std::string error;
  EXPECT_TRUE(platform::WritePngFile(path.string(), width, height, channels, pixels.data(), error)) << error;
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(platform::ReadWholeFile(path.string(), bytes));
  fs::remove(path);
  return bytes;
}

// The CRC-32 that PNG puts after each chunk, one bit at a time: it starts from all ones and is
// inverted at the end. 0u - (crc & 1) is all ones when the low bit is set and zero otherwise, so
// the polynomial is applied without a branch.
uint32_t Crc32(const uint8_t* data, size_t size) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

// PNG stores its integers high byte first, so 13 becomes 00 00 00 0D.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The length field counts the data alone, but the checksum covers type and data together, which is
// why those two are joined first. The type must have at least four characters, as four are copied
// whatever its length.
void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> chunk(type, type + 4);
  chunk.insert(chunk.end(), data.begin(), data.end());
  PutU32(out, static_cast<uint32_t>(data.size()));
  out.insert(out.end(), chunk.begin(), chunk.end());
  PutU32(out, Crc32(chunk.data(), chunk.size()));
}

// A whole PNG file of the given header fields and unfiltered rows, its
// image data one stored (uncompressed) deflate block.
std::vector<uint8_t> HandMadePng(uint32_t width, uint32_t height, uint8_t depth, uint8_t colourType,
                                 const std::vector<uint8_t>& rows) {
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutU32(header, width);
  PutU32(header, height);
  // After depth and colour type come the compression, filter and interlace methods, where zero
  // means deflate, the standard row filters and no interlacing.
  header.insert(header.end(), {depth, colourType, 0, 0, 0});
  PutChunk(out, "IHDR", header);
  // Two bytes of zlib header, then the deflate block's first byte, which marks it as both the last
  // block and a stored one.
  std::vector<uint8_t> z = {0x78, 0x01, 0x01};
  // A stored block's length has 16 bits, so the rows may take at most 65535 bytes together,
  // counting the filter byte that starts each row.
  const uint16_t length = static_cast<uint16_t>(rows.size());
  // Deflate wants the length low byte first, unlike PNG's own fields, followed by its complement:
  // nine bytes of rows give 09 00 F6 FF.
  z.insert(z.end(), {static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8),
                     static_cast<uint8_t>(~length), static_cast<uint8_t>(~length >> 8)});
  z.insert(z.end(), rows.begin(), rows.end());
  // The Adler-32 checksum that closes a zlib stream, taken over the uncompressed rows. For the
  // grey rows 00 40 C0, a runs 1, 65, 257 and b runs 1, 66, 323, giving 0x01430101.
  uint32_t a = 1, b = 0;
  for (uint8_t byte : rows) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutU32(z, (b << 16) | a);
  PutChunk(out, "IDAT", z);
  PutChunk(out, "IEND", {});
  return out;
}

// A signature and a well-formed IHDR chunk (8-bit RGBA) of the given size,
// followed by the valid picture's remaining chunks: only the header lies.
std::vector<uint8_t> WithHeaderSize(const std::vector<uint8_t>& valid, uint32_t width, uint32_t height) {
  std::vector<uint8_t> out(valid.begin(), valid.begin() + 8);
  std::vector<uint8_t> chunk = {'I', 'H', 'D', 'R'};
  PutU32(chunk, width);
  PutU32(chunk, height);
  chunk.insert(chunk.end(), {8, 6, 0, 0, 0});
  // Only the 13 data bytes count here, although the chunk vector also holds the four bytes of the
  // type.
  PutU32(out, 13);
  out.insert(out.end(), chunk.begin(), chunk.end());
  PutU32(out, Crc32(chunk.data(), chunk.size()));
  // Skips the 8-byte signature and the old IHDR chunk, which takes 25 bytes: 4 of length, 4 of
  // type, 13 of data and 4 of checksum.
  out.insert(out.end(), valid.begin() + 8 + 25, valid.end());
  return out;
}

TEST(PngReadTest, ReadsColourAndAlphaAsWritten) {
  // The second pixel has alpha 0 but must still read back as 0x0A141E: colour is neither
  // multiplied by alpha nor cleared where nothing shows.
  const std::vector<uint8_t> rgba = {255, 0, 0, 255, 10, 20, 30, 0,   0, 255, 0, 128,
                                     0,   0, 255, 255, 1, 2,  3,  255, 7, 8,   9, 1};
  platform::PngPicture picture;
  const std::vector<uint8_t> withAlpha = WritePng(3, 2, 4, rgba);
  ASSERT_TRUE(platform::DecodePng(withAlpha.data(), withAlpha.size(), picture));
  EXPECT_EQ(picture.image.width, 3);
  EXPECT_EQ(picture.image.height, 2);
  EXPECT_EQ(picture.image.rgb,
            (std::vector<uint32_t>{0xFF0000, 0x0A141E, 0x00FF00, 0x0000FF, 0x010203, 0x070809}));
  EXPECT_EQ(picture.alpha, (std::vector<uint8_t>{255, 0, 128, 255, 255, 1}));

  const std::vector<uint8_t> rgb = {255, 0, 0, 0, 0, 255};
  const std::vector<uint8_t> opaque = WritePng(1, 2, 3, rgb);
  // The same picture object is decoded into again, so the earlier 3 x 2 contents must be replaced,
  // and a file without alpha must fill that plane with 255.
  ASSERT_TRUE(platform::DecodePng(opaque.data(), opaque.size(), picture));
  EXPECT_EQ(picture.image.rgb, (std::vector<uint32_t>{0xFF0000, 0x0000FF}));
  EXPECT_EQ(picture.alpha, (std::vector<uint8_t>{255, 255}));
}

// Other kinds read with the values their file holds: 16-bit samples by
// their high byte (not taken as linear light), grey as equal channels.
TEST(PngReadTest, SixteenBitAndGreyPicturesKeepTheirValues) {
  platform::PngPicture picture;
  // The leading 0 is the row's filter type, none. The samples follow high byte first: 0x1234,
  // 0x8000, 0xFEFF and alpha 0x0000, which keep 12, 80, FE and 00.
  const std::vector<uint8_t> rgba16 = HandMadePng(1, 1, 16, 6, {0, 0x12, 0x34, 0x80, 0x00, 0xFE, 0xFF, 0x00, 0x00});
  ASSERT_TRUE(platform::DecodePng(rgba16.data(), rgba16.size(), picture));
  EXPECT_EQ(picture.image.rgb, std::vector<uint32_t>{0x1280FE});
  EXPECT_EQ(picture.alpha, std::vector<uint8_t>{0});
  const std::vector<uint8_t> grey = HandMadePng(2, 1, 8, 0, {0, 0x40, 0xC0});
  ASSERT_TRUE(platform::DecodePng(grey.data(), grey.size(), picture));
  EXPECT_EQ(picture.image.rgb, (std::vector<uint32_t>{0x404040, 0xC0C0C0}));
  EXPECT_EQ(picture.alpha, (std::vector<uint8_t>{255, 255}));
}

// A file cut anywhere before the end of its image data is refused; cut
// within the closing chunk, it may still give the whole picture.
TEST(PngReadTest, RefusesEveryCutFileAndOtherBytes) {
  std::vector<uint8_t> pixels(64);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7);
  const std::vector<uint8_t> valid = WritePng(4, 4, 4, pixels);
  platform::PngPicture whole, picture;
  ASSERT_TRUE(platform::DecodePng(valid.data(), valid.size(), whole));
  const std::string end = "IEND";
  const auto found = std::search(valid.begin(), valid.end(), end.begin(), end.end());
  ASSERT_NE(found, valid.end());
  // A chunk begins with its four length bytes, so the closing chunk starts four bytes before its
  // type name.
  const size_t imageEnd = static_cast<size_t>(found - valid.begin()) - 4;
  for (size_t size = 0; size < valid.size(); ++size) {
    SCOPED_TRACE(std::to_string(size) + " of " + std::to_string(valid.size()) + " bytes");
    const bool read = platform::DecodePng(valid.data(), size, picture);
    if (size < imageEnd) {
      EXPECT_FALSE(read);
      // A refused file must leave no pixels behind, not even rows that came before the cut.
      EXPECT_TRUE(picture.image.rgb.empty());
    } else if (read) {
      EXPECT_EQ(picture.image.rgb, whole.image.rgb);
      EXPECT_EQ(picture.alpha, whole.alpha);
    }
  }
  std::vector<uint8_t> damaged = valid;
  // The signature and IHDR take 33 bytes, and the next chunk's length and type eight more, so its
  // data starts at offset 41.
  damaged[45] ^= 0xFF;  // inside the image data: its checksum no longer holds
  EXPECT_FALSE(platform::DecodePng(damaged.data(), damaged.size(), picture));
  const std::string bmp = "BM not a png at all";
  EXPECT_FALSE(platform::DecodePng(reinterpret_cast<const uint8_t*>(bmp.data()), bmp.size(), picture));
  EXPECT_FALSE(platform::DecodePng(nullptr, 0, picture));
}

TEST(PngReadTest, RefusesPicturesLargerThanTheLimitsBeforeDecoding) {
  const std::vector<uint8_t> valid = WritePng(1, 1, 4, {1, 2, 3, 255});
  platform::PngPicture picture;
  ASSERT_TRUE(platform::DecodePng(valid.data(), valid.size(), picture));
  // The header check itself holds: the same size written back reads.
  const std::vector<uint8_t> same = WithHeaderSize(valid, 1, 1);
  EXPECT_TRUE(platform::DecodePng(same.data(), same.size(), picture));
  const struct {
    uint32_t width, height;
  } tooLarge[] = {{65536, 1}, {1, 65536}, {8192, 8193}, {65535, 65535}};
  for (const auto& size : tooLarge) {
    const std::vector<uint8_t> bytes = WithHeaderSize(valid, size.width, size.height);
    EXPECT_FALSE(platform::DecodePng(bytes.data(), bytes.size(), picture)) << size.width << " x " << size.height;
  }
}

// The ending is compared without regard to case and includes the dot, so "png" alone fails while
// ".png", with nothing before the dot, passes.
TEST(PngReadTest, OnlyNamesEndingInPngArePng) {
  const struct {
    const char* name;
    bool png;
  } cases[] = {{"a.png", true}, {"BMP\\A.PNG", true}, {"x.Png", true}, {".png", true},
               {"a.bmp", false}, {"png", false},     {"a.png.bmp", false}, {"a.pn", false}, {"", false}};
  for (const auto& c : cases) EXPECT_EQ(platform::IsPngName(c.name), c.png) << c.name;
}

}  // namespace
