/*
 * Links one half's line, slots and areas from the layout, and puts them back to a neutral state in
 * the given team's paint.
 */
#include "stage/world/FieldHalf.h"

#include "engine/render/Model.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(FieldHalf);

void FieldHalf::Bind(Binder& layout)
{
    layout.Link("trapPoses", trapPoses);
    layout.Link("towerPoses", towerPoses);
    layout.Link("buildArea", buildArea);
    layout.Link("towerArea", towerArea);
    layout.Link("line", line);
}

void FieldHalf::Reset(std::string_view team)
{
    for (Model* paint : line->GetAllInChildren<Model>())
        paint->SetTeam(team);
    buildArea->SetActive(false);
    towerArea->SetActive(false);
}
