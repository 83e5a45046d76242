// Gathers the picture recipes of every group.
#include "pictures.h"

namespace demo {

Recipes allPictures() {
  Recipes r;
  addSystemPictures(r);
  addTitlePictures(r);
  addBackgrounds(r);
  addCharacterPictures(r);
  addEffectPictures(r);
  addModePictures(r);
  return r;
}

Canvas paintByName(const std::string& name) {
  for (const PictureRecipe& r : allPictures())
    if (r.name == name) return r.paint();
  return Canvas(1, 1);
}

}  // namespace demo
