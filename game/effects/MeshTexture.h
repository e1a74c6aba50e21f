#pragma once
// Puts the picture of a texture resource on a distortion mesh: the engine
// texture of the resource's sheet (loaded now) and the resource's source
// rectangle, or the whole sheet when that rectangle is still all zero. The
// mesh draws by the raw handle, so its owner keeps the hold it is given for
// as long as the mesh may draw.

#include "core/render/DistortionMesh.h"
#include "core/render/TextureHold.h"
#include "core/render/TextureResource.h"
#include "core/tree/Holder.h"

// Returns the engine texture given to the mesh (0 for an empty holder or a
// picture that cannot be loaded).
Platform::Texture BindMeshTexture(Core::CDistortionMesh& mesh, const Core::THolder<Core::CTextureResource>& texture,
                                  Core::CTextureHold& hold);
