/*
 * Loads an OBJ file as a graphics node group through obj::ReadFile and turns a refusal into a
 * readable message. The node id setter numbers a shape's nodes when it is destroyed.
 */
#include "product/ObjLoader.h"

#include "host/product/ObjReader.h"
#include "vela/services/DebugMessageMgr.h"
#include "vela/services/StringUtil.h"

namespace tec {

vela::OwnerPtr<vela::IGraphicsNodeGroup> TecKplObjLoader::LoadObjModel(vela::IDocument* /*pDocument*/,
                                                                       const std::wstring& path, vela::Box3d& box,
                                                                       std::wstring* pError) const
{
    auto result = obj::ReadFile(vela::StringUtil::ToUtf8(path));
    if (result.opGroup) {
        // The box is written on success alone, so a failed load leaves the caller's value alone.
        box = result.box;
        return std::move(result.opGroup);
    }

    const auto place = result.line == 0 ? path : path + L":" + std::to_wstring(result.line);
    const auto message = place + L": " + vela::StringUtil::ToWString(result.cause);
    // The add-in replaces the error text with a general one, so the cause also takes the developers' channel.
    vela::DebugMessageMgr::ShowDebugWarn(__FILE__, __LINE__, __func__, message);
    if (pError)
        *pError = message;
    return nullptr;
}

TecIGraphicsNodeIdSetter::~TecIGraphicsNodeIdSetter()
{
    // The count runs on across the groups: with two nodes and then three, the ids are 0, 1 and 2,
    // 3, 4. Ids that the nodes had before are overwritten.
    int id = 0;
    for (const auto& opGroup : m_shape.GetNodeGroups()) {
        for (vela::GraphicsNode& node : opGroup->nodes)
            node.id = id++;
    }
}

} // namespace tec
