// Finding a picture by name: a resource named by the full path, the file at
// that path in the program folder, and last an embedded resource of the
// bare name.
#include <utility>

#include "el/draw/draw_layer.h"
#include "el/system/el_system.h"
#include "platform/bitmap.h"
#include "platform/file_reports.h"
#include "platform/files.h"
#include "platform/resources.h"

namespace elDraw {

namespace {

bool DecodeResource(const std::string& name, platform::Image& image) {
  const platform::EmbeddedResource* resource = platform::FindResource(name);
  return resource && platform::DecodeBmp(resource->data, resource->size, image);
}

}  // namespace

platform::Surface* LoadPicture(const std::string& name, platform::Image* fullColour) {
  platform::Image image;
  bool decoded = false;
  // An empty program folder means its path did not fit: the file counts as
  // one that does not open, rather than being looked up elsewhere.
  const std::string dir = elSystem::GetProgramDir(0);
  std::string tried;
  if (!dir.empty()) {
    const std::string path = dir + name;
    tried = platform::ResolvePath(path);
    decoded = DecodeResource(path, image) || platform::LoadBmpFile(tried, image);
  }
  if (!decoded) decoded = DecodeResource(name, image);
  if (!decoded) {
    if (!tried.empty()) platform::ReportUnloadablePicture(tried);
    return nullptr;
  }
  platform::Surface* surface = platform::SurfaceFromImage(image);
  if (surface && fullColour) *fullColour = std::move(image);
  return surface;
}

}  // namespace elDraw
