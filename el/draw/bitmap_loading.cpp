// Finding a picture by name: a resource named by the full path, the file at
// that path in the program folder, and last an embedded resource of the
// bare name. A name ending in ".png" is read as PNG, any other as BMP.
#include <utility>

#include "el/draw/draw_layer.h"
#include "el/system/el_system.h"
#include "platform/bitmap.h"
#include "platform/file_reports.h"
#include "platform/files.h"
#include "platform/png_read.h"
#include "platform/resources.h"

namespace elDraw {

namespace {

// Fully transparent pixels take the colour the entry will be keyed on, so
// they are left out of keyed copies as a BMP's key-coloured pixels are: the
// key colour, or in corner mode the top-left pixel's own colour.
void KeyTransparentPixels(platform::PngPicture& picture) {
  uint32_t fill;
  if (KeySetting.cornerMode || KeySetting.keyColour == -1) {
    fill = picture.image.rgb[0];
  } else {
    const uint32_t bgr = static_cast<uint32_t>(KeySetting.keyColour);
    fill = ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
  }
  for (size_t i = 0; i < picture.alpha.size(); ++i) {
    if (picture.alpha[i] == 0) picture.image.rgb[i] = fill;
  }
}

// The decoded PNG picture's image, its transparent pixels keyed; false when
// it did not decode.
bool KeyedImage(bool decoded, platform::PngPicture& picture, platform::Image& image) {
  if (!decoded) return false;
  KeyTransparentPixels(picture);
  image = std::move(picture.image);
  return true;
}

bool DecodeBytes(const std::string& name, const uint8_t* data, size_t size, platform::Image& image) {
  if (!platform::IsPngName(name)) return platform::DecodeBmp(data, size, image);
  platform::PngPicture picture;
  return KeyedImage(platform::DecodePng(data, size, picture), picture, image);
}

bool DecodeResource(const std::string& name, platform::Image& image) {
  const platform::EmbeddedResource* resource = platform::FindResource(name);
  return resource && DecodeBytes(name, resource->data, resource->size, image);
}

bool DecodeFile(const std::string& path, platform::Image& image) {
  if (!platform::IsPngName(path)) return platform::LoadBmpFile(path, image);
  platform::PngPicture picture;
  return KeyedImage(platform::LoadPngFile(path, picture), picture, image);
}

}  // namespace

bool DecodePicture(const std::string& name, platform::Image& image) {
  // An empty program folder means its path did not fit: the file counts as
  // one that does not open, rather than being looked up elsewhere.
  const std::string dir = elSystem::GetProgramDir(0);
  std::string tried;
  if (!dir.empty()) {
    const std::string path = dir + name;
    tried = platform::ResolvePath(path);
    if (DecodeResource(path, image) || DecodeFile(tried, image)) return true;
  }
  if (DecodeResource(name, image)) return true;
  if (!tried.empty()) platform::ReportUnloadablePicture(tried);
  return false;
}

platform::Surface* LoadPicture(const std::string& name, platform::Image* fullColour) {
  platform::Image image;
  if (!DecodePicture(name, image)) return nullptr;
  platform::Surface* surface = platform::SurfaceFromImage(image);
  if (surface && fullColour) *fullColour = std::move(image);
  return surface;
}

}  // namespace elDraw
