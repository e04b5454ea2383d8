#pragma once
// The symbols the pictures are made of, each drawn whole inside the 100 x 100 icon box (see
// Pen::UseIconBox) in its own colours: currencies, equipment, the interface's marks and the elements of the
// skills. Several families share them (a sword is the weapon slot, the attack stat and a talent), so each
// is drawn in one place.
#include "tools/assetgen/Colour.h"
#include "tools/assetgen/Pen.h"

namespace zumzum::symbols {

// Currencies and stats.
void Coin(Pen& pen);
void Diamond(Pen& pen);
void EnergyBolt(Pen& pen);
void TalentStone(Pen& pen);
void ExperienceStar(Pen& pen);
void Heart(Pen& pen, Colour colour);
void Clock(Pen& pen);
void Video(Pen& pen);

// Equipment, by slot.
void Sword(Pen& pen, Colour blade);
void Ring(Pen& pen, Colour band, Colour gem);
void Glove(Pen& pen, Colour colour);
void Helmet(Pen& pen, Colour colour);
void Armour(Pen& pen, Colour colour);
void Boot(Pen& pen, Colour colour);
void Shield(Pen& pen, Colour colour);

// Marks of the interface.
void Lock(Pen& pen);
void Tick(Pen& pen, Colour colour);
void Cross(Pen& pen, Colour colour);
void Plus(Pen& pen, Colour colour);
/// An arrow pointing at `degrees` (0 right, 90 down).
void Arrow(Pen& pen, Colour colour, double degrees);
void Info(Pen& pen, Colour colour);
void Question(Pen& pen, Colour colour);
void PauseBars(Pen& pen, Colour colour);
void Speaker(Pen& pen, Colour colour, bool on);
void House(Pen& pen, Colour colour);
void Gear(Pen& pen, Colour colour);
void Bag(Pen& pen, Colour colour);
void Book(Pen& pen, Colour colour);
void Chest(Pen& pen, bool open);
void Flag(Pen& pen, Colour colour);
void Hand(Pen& pen);
void Swap(Pen& pen, Colour colour);
void Crown(Pen& pen, Colour colour);
void Warning(Pen& pen, Colour colour);

// Elements and ball kinds of the skills.
void Ball(Pen& pen, Colour colour, double cx, double cy, double radius);
void Flame(Pen& pen, Colour colour);
void Snowflake(Pen& pen, Colour colour);
void Lightning(Pen& pen, Colour colour);
void Rocket(Pen& pen);
void Beam(Pen& pen, Colour colour, bool cross);
void Shards(Pen& pen, Colour colour);
void Bounce(Pen& pen, Colour colour);
void Spark(Pen& pen, Colour colour);
void Leaf(Pen& pen, Colour colour);
void Feather(Pen& pen, Colour colour);
void Fist(Pen& pen, Colour colour);
void Swirl(Pen& pen, Colour colour);

}  // namespace zumzum::symbols
