// Reads the vertices and faces of OBJ text. Faces stay the polygons they are; materials, lines and points are passed
// over, and no other file is opened. A text with any fault gives no mesh at all.
#pragma once

#include "vela/model/ModelShape.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace tec::obj {

struct ReadResult
{
    /// Null when the text was refused. It has a node for each object or group with faces.
    vela::OwnerPtr<vela::IGraphicsNodeGroup> opGroup;
    /// Around the vertices that faces use.
    vela::Box3d box;

    /// One line of plain ASCII.
    std::string cause;
    /// From 1; 0 when the fault is that of the whole file.
    std::size_t line = 0;
};

ReadResult ReadText(std::string_view text);

/// The file is never in memory whole.
ReadResult ReadFile(const std::filesystem::path& path);

} // namespace tec::obj
