// The content generator's recipe entry points.
#pragma once

#include <string>

#include "canvas.h"
#include "manifest.h"

namespace contentgen {

bool MakePicture(const AssetRow& row, Canvas& canvas, std::string& error);
// Writes the sound of a wav or ogg row to `path`.
bool MakeSound(const AssetRow& row, const std::string& path, std::string& error);

}  // namespace contentgen
