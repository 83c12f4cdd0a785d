// The table of pack formats `pokopack list` tries, in this order.
#include "tools/pokopack/pack_formats.h"

namespace pokopack {

const std::vector<PackFormat>& PackFormats() {
  static const std::vector<PackFormat> formats = {
      {"picture pack", ReadPicturePack},
      {"sound pack", ReadSoundPack},
  };
  return formats;
}

}  // namespace pokopack
