// The content manifest's rows as the content checks read them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/contentgen/manifest.h"

namespace content_test {

// Every row of the manifest; a fault in it fails the test that reads it.
inline std::vector<contentgen::AssetRow> ManifestRows() {
    std::vector<std::string> errors;
    auto rows = contentgen::ReadManifest(std::filesystem::path(TEST_SOURCE_DIR) / "content" / "manifest", errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    return rows;
}

}  // namespace content_test
