/*
 * Builds a sample around its pattern's scene, moving that scene to the cell's position, and
 * destroys that scene when the sample is taken off.
 */
#include "minigames/carpet/CarpetSample.h"

CCarpetSample::CCarpetSample(Core::THolder<Core::CContainer> scene, Core::Vector2 position, int32_t column,
                             int32_t row, int32_t pattern)
    : m_scene(std::move(scene)), m_column(column), m_row(row), m_pattern(pattern) {
    m_scene->SetPosition(position);
}

void CCarpetSample::DestroyScene() { m_scene->Destroy(); }
