// Finding a picture by name: the embedded resources first, then the file
// in the program folder.
#include "el/draw/draw_layer.h"
#include "el/system/el_system.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/resources.h"

namespace elDraw {

platform::Surface* LoadPicture(const std::string& name) {
  platform::Image image;
  bool decoded = false;
  if (const platform::EmbeddedResource* resource = platform::FindResource(name)) {
    decoded = platform::DecodeBmp(resource->data, resource->size, image);
  }
  if (!decoded) {
    const std::string path = platform::ResolvePath(elSystem::GetProgramDir(0) + name);
    decoded = platform::LoadBmpFile(path, image);
  }
  return decoded ? platform::SurfaceFromImage(image) : nullptr;
}

}  // namespace elDraw
