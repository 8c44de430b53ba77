#pragma once

// Creates the persistent object "Engine" (settings, sound player, services) once per run, before the first
// scene loads. Calling it again while "Engine" exists does nothing. Throws fc::SceneError when the template is bad.
void bootstrapPersistentObjects();
