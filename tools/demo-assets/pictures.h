// The list of picture recipes: each a name in the picture archive and how to paint it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"

namespace demo {

struct PictureRecipe {
  std::string name;  // member name as the scripts and the engine use it (UTF-8 here)
  bool alpha;        // write the 8-bit alpha plane after the rows
  std::function<Canvas()> paint;
};

using Recipes = std::vector<PictureRecipe>;

void addSystemPictures(Recipes& out);      // window frame, buttons, name plates, icons
void addTitlePictures(Recipes& out);       // logos, title pictures, title buttons
void addBackgrounds(Recipes& out);         // story backgrounds and event pictures
void addCharacterPictures(Recipes& out);   // characters with their expressions
void addEffectPictures(Recipes& out);      // snow, leaves, transition masks, patterns
void addModePictures(Recipes& out);        // CG gallery, recollection, music room, profiles

Recipes allPictures();
// Paints the picture of that name (used where one picture shows another, as thumbnails).
Canvas paintByName(const std::string& name);

}  // namespace demo
