// Draws a floor's terrain with a mark on every placed event's cell into a
// PNG file, four pixels a cell, to look at a floor's layout.
#pragma once

#include <string>

bool RenderFloorPng(int floor, const std::string& dataDir, const std::string& path);
