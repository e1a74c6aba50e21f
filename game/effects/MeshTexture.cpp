/*
 * Replaces the caller's hold before anything else, so the previous sheet is let go even when the
 * new holder is empty. The engine handle and source rectangle are then given to the mesh.
 */
#include "game/effects/MeshTexture.h"

Platform::Texture BindMeshTexture(Core::CDistortionMesh& mesh, const Core::THolder<Core::CTextureResource>& texture,
                                  Core::CTextureHold& hold) {
    // A hold on the picture before, if any, goes with it.
    hold = Core::CTextureHold(texture ? texture->GetSheet() : nullptr);
    if (!texture) return 0;
    Core::THolder<Core::CSheet> sheet = texture->GetSheet();
    Platform::Texture handle = sheet ? sheet->GetTexture() : 0;
    mesh.SetTexture(handle);
    Core::Rect source = texture->GetRect();
    // An all-zero rectangle means none was set. A 256 x 128 sheet then gives (0, 0, 256, 128).
    if (source.IsZero() && sheet)
        source = Core::Rect(0, 0, static_cast<float>(sheet->GetWidth()), static_cast<float>(sheet->GetHeight()));
    mesh.SetTextureRect(source.minX, source.minY, source.GetWidth(), source.GetHeight());
    return handle;
}
