/*
 * Registers the record's fields under their own names, the price as a number and the others as
 * text.
 */
#include "menus/CarSpecification.h"

void CarSpecification::describe(engine::TypeBuilder<CarSpecification>& type) {
  using C = CarSpecification;
  type.field("name", &C::name)
      .field("power", &C::power)
      .field("weight", &C::weight)
      .field("torque", &C::torque)
      .field("damage", &C::damage)
      .field("price", &C::price);
}
