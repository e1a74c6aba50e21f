#include "core/Xml/GameObject.h"

#include <cmath>

#include "core/tree/Scene.h"
#include "core/render/Sprite.h"
#include "core/text/StringUtils.h"
#include "core/render/TextureResource.h"
#include "core/Xml/XmlDocument.h"
#include "platform/ContentPathName.h"
#include "platform/ContentReport.h"
#include "platform/PathResolver.h"

namespace Core::Xml {

namespace {

// "<image path without its extension>_cut_log.xml". Only a dot in the file
// name counts: level paths begin ".\\Scenes\\", whose dot is not an extension.
std::string CutLogPath(const std::string& imagePath) { return WithoutExtension(imagePath) + "_cut_log.xml"; }

// A picture without a cut log is drawn whole, as most are: one line in the
// log for the folder, and none on the debug sink.
void NoteMissingCutLog(const std::string& cutLogPath) {
    const std::string file = Platform::NormaliseContentPath(cutLogPath);
    const std::string folder = file.substr(0, file.find_last_of('/') + 1);
    Platform::LogContentNote(folder + "*_cut_log.xml", "No cut log beside pictures in '" + folder +
                                                           "' (the first: '" + file + "'); they are drawn whole.");
}

// The folder of the path, backslash kept, with slashes taken as backslashes.
std::string BackslashFolderOf(const std::string& path) { return FolderOf(ReplaceAll(path, "/", "\\")); }

float IntAttribute(const CElement& element, const char* name) {
    return static_cast<float>(LeadingInt(element.FindAttribute(name).value_or("0")));
}

// Whether the size, truncated, is odd; without an int cast, which sizes
// read from a file could overflow.
bool IsOddWhole(float size) { return std::fabs(std::fmod(std::trunc(size), 2.0f)) == 1.0f; }

int HitModeFor(const CSceneLayer& layer) {
    return layer.opacity == 0 ? CTextureResource::HitRect : CTextureResource::HitAlpha;
}

THolder<CSprite> MakePicture(const std::string& file, float left, float top, float width, float height,
                             int hitMode) {
    auto texture = CTextureResource::CreateFromFile(file, left, top, left + width, top + height, hitMode, 3, 3);
    auto sprite = CSprite::Create(texture, 2, 0xFFFFFFFFu);
    sprite->SetPosition(0, 0);
    sprite->SetScale(width, height);
    sprite->SetAngle(0);
    sprite->SetAlpha(1);
    return sprite;
}

}  // namespace

THolder<CGameObject> CGameObject::Create() { return THolder<CGameObject>(new CGameObject); }

// Released without Destroy, the object still frees the views it owns.
CGameObject::~CGameObject() {
    for (auto& view : TakeOwnViews()) view->Destroy();
}

void CGameObject::WriteAttributes(THolder<CAdditionalObjectData>) {}

void CGameObject::SetHitArea(THolder<CContainer> view) {
    ReplaceView(view);
    m_hitBounds = m_view ? m_view->GetBounds() : Rect();
}

bool CGameObject::HitTest(const Vector2& point) { return IsVisible() && CAnimation::HitTest(point); }

void CGameObject::Destroy() {
    THolder<CGameObject> self(this);
    // Told apart first: the base destroys the children, the view among them
    // when it is one, and a destroyed child has no parent left.
    std::vector<THolder<CContainer>> views = TakeOwnViews();
    CAnimation::Destroy();
    for (auto& view : views) view->Destroy();
}

void CGameObject::ReplaceView(THolder<CContainer> view) {
    if (m_view && m_view != view && !m_view->GetParent()) m_replacedViews.push_back(m_view);
    m_view = view;
}

std::vector<THolder<CContainer>> CGameObject::TakeOwnViews() {
    std::vector<THolder<CContainer>> views;
    views.swap(m_replacedViews);
    if (m_view && !m_view->GetParent()) {
        views.push_back(m_view);
        m_view = nullptr;
    }
    return views;
}

void CGameObject::Load(std::string imagePath, const CSceneLayer& layer, const CSheetEntry& sheetEntry) {
    ReplaceView(CContainer::Create());
    float x = 0, y = 0, w = layer.layerWidth, h = layer.layerHeight;
    const int hitMode = HitModeFor(layer);

    if (!sheetEntry.fileName.empty()) {
        imagePath = BackslashFolderOf(imagePath) + sheetEntry.sheetName;
        x = static_cast<float>(sheetEntry.x);
        y = static_cast<float>(sheetEntry.y);
        w = static_cast<float>(sheetEntry.width);
        h = static_cast<float>(sheetEntry.height);
    } else if (const std::string cutLogPath = CutLogPath(imagePath); !Platform::FindPath(cutLogPath)) {
        NoteMissingCutLog(cutLogPath);
    } else {
        try {
            CDocument cutLog = CDocument::Load(cutLogPath);
            CElement pieces = cutLog.Root();
            for (CElement piece : pieces.Children()) {
                // The image path itself becomes its folder, as the pieces sit beside it.
                imagePath = BackslashFolderOf(imagePath);
                float px = IntAttribute(piece, "x"), py = IntAttribute(piece, "y");
                float pw = IntAttribute(piece, "w"), ph = IntAttribute(piece, "h");
                auto sprite = MakePicture(imagePath + piece.AttributeOr<std::string>("name", ""), 0, 0, pw, ph,
                                          hitMode);
                sprite->SetPosition(px + pw * 0.5f, py + ph * 0.5f);
                // Drawn once now, so its image loads with the level rather than during play.
                auto preload = CScene::Create();
                sprite->SetScene(preload);
                preload->Render();
                sprite->SetScene(nullptr);
                m_view->AddChild(sprite);
            }
            m_view->SetPosition(-w * 0.5f, -h * 0.5f);
        } catch (const CXmlException& e) {
            Platform::ReportContentFile(e.File(), e.Reason() + "; its picture is drawn whole");
        }
    }

    if (m_view->GetChildren().empty()) m_view->AddChild(MakePicture(imagePath, x, y, w, h, hitMode));
    m_hitBounds = m_view->GetBounds();
}

Vector2 LayerCentre(const CSceneLayer& layer) {
    float cx = layer.posX + layer.layerWidth * 0.5f;
    float cy = layer.posY + layer.layerHeight * 0.5f;
    if (IsOddWhole(layer.layerWidth)) cx += 0.5f;
    if (IsOddWhole(layer.layerHeight)) cy += 0.5f;
    return Vector2(cx, cy);
}

void PlaceOnLayer(CGameObject& object, const CSceneLayer& layer) {
    object.AddChild(object.GetView());
    object.SetAlpha(1);
    object.SetPosition(LayerCentre(layer));
    object.SetLayer(layer.layer);
}

THolder<CGameObject> CreateGameObject(const CSceneLayer& layer, THolder<CAdditionalObjectData> data,
                                      const std::string& sceneFolder) {
    THolder<CGameObject> object = CGameObject::Create();
    if (data) object->SetAttributes(data->GetAttributeNames());
    object->Load(sceneFolder + layer.fileName, layer, CSheetEntry());
    PlaceOnLayer(*object, layer);
    object->SetObjectName(layer.name);
    return object;
}

}  // namespace Core::Xml
