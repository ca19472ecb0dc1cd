#pragma once
// Null-safe writes to a scene's labels and objects: a field the scene left empty is skipped.
// Every board kind writes its panels and labels through these.

#include <string>

#include "platform/core/ref.h"

namespace qb {

class Object;
class Text;

void SetText(const Ref<Text>& label, std::string text);
void SetActive(const Ref<Object>& object, bool active);

}  // namespace qb
