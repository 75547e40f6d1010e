#include "stage/effects/helpers/SimpleColorCorrection.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(SimpleColorCorrection);

void SimpleColorCorrection::Bind(Binder& layout)
{
    std::string shader = "colour-correction";
    layout.Field("ColorCorrectionShader", shader);
    layout.Field("ColorCorrection", ColorCorrection);
    layout.Sibling(_camera);
    mat = std::make_shared<Material>(shader);
}

void SimpleColorCorrection::OnEnable()
{
    Apply();
}

void SimpleColorCorrection::LateUpdate()
{
    Apply();
}

void SimpleColorCorrection::OnDisable()
{
    if (_camera)
        _camera->filter.reset();
}

void SimpleColorCorrection::Apply()
{
    mat->SetColor(Material::kColor, ColorCorrection);
    // White, or a colour of no strength, leaves every pixel as it was, so the camera is spared the pass.
    const Color& colour = ColorCorrection;
    const bool changesNothing = colour.a == 0 || (colour.r == 1 && colour.g == 1 && colour.b == 1);
    _camera->filter = changesNothing ? nullptr : mat;
}
