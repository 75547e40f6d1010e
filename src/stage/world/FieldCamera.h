#pragma once

class Camera;

/// The running camera that draws the field on the screen, be it the battle's or a cut-scene's. Null when none does.
Camera* FieldCamera();
