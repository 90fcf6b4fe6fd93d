// Fuzzes the OBJ reader. A text gives either a cause or a mesh that is sound in itself.

#include "host/product/ObjReader.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A face takes the corners from the previous end up to its own, so the ends must climb by at least
// three.
bool IsSound(const vela::IGraphicsNodeGroup& group, const vela::Box3d& box)
{
    const vela::Mesh& mesh = group.mesh;
    std::uint32_t start = 0;
    for (const std::uint32_t end : mesh.faceEnds) {
        if (end < start + 3)
            return false;
        start = end;
    }
    const auto isInBox = [&](std::uint32_t corner) {
        return corner < mesh.vertices.size() && box.Contain(mesh.vertices[corner]);
    };
    const auto hasFaces = [&](const vela::GraphicsNode& node) { return node.firstFace < mesh.faceEnds.size(); };
    // The corner indices are checked before the volume is asked for, as && stops at the first
    // failure. A mesh without faces fails at start > 0.
    return start > 0 && start == mesh.corners.size() && std::ranges::all_of(mesh.corners, isInBox) &&
           std::ranges::all_of(group.nodes, hasFaces) && std::isfinite(box.GetSize().Length()) &&
           std::isfinite(mesh.GetVolume());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    const auto read = tec::obj::ReadText({reinterpret_cast<const char*>(pData), size});
    // A group must be sound, and a missing group needs a cause.
    if (read.opGroup ? !IsSound(*read.opGroup, read.box) : read.cause.empty())
        std::abort();
    return 0;
}
