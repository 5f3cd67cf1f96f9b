/*
 * Passes this object's own enabling and disabling on to the listed objects through SetAll,
 * skipping empty entries.
 */
#include "menus/ShowWithPage.h"

#include "platform/object/GameObject.h"

namespace glimmerfold {

void ShowWithPage::OnEnable() { SetAll(true); }
void ShowWithPage::OnDisable() { SetAll(false); }

void ShowWithPage::SetAll(bool active) {
  for (auto& obj : objects)
    if (obj) obj->SetActive(active);
}

}  // namespace glimmerfold
