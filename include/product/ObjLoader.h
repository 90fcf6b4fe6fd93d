// Turns an OBJ file into graphics nodes.
#pragma once

#include "vela/model/ModelShape.h"

#include <string>

namespace tec {

class TecKplObjLoader
{
public:
    /// The file's faces, in its own units, with `box` around them. Null when the file cannot be read whole or has no
    /// face: the file, the line and the cause then go to `pError`, if given, and to the developer warnings.
    vela::OwnerPtr<vela::IGraphicsNodeGroup> LoadObjModel(vela::IDocument* pDocument, const std::wstring& path,
                                                          vela::Box3d& box, std::wstring* pError) const;
};

/// Numbers the nodes that a shape has when this scope ends.
class TecIGraphicsNodeIdSetter
{
public:
    explicit TecIGraphicsNodeIdSetter(vela::IGraphicsElementShape& shape) : m_shape(shape) {}
    TecIGraphicsNodeIdSetter(const TecIGraphicsNodeIdSetter&) = delete;
    TecIGraphicsNodeIdSetter& operator=(const TecIGraphicsNodeIdSetter&) = delete;
    ~TecIGraphicsNodeIdSetter();

private:
    vela::IGraphicsElementShape& m_shape;
};

} // namespace tec
