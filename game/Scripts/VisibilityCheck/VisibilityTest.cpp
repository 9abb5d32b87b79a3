/*
 * Registers the component by name; its handlers sit in the header.
 */
#include "Scripts/VisibilityCheck/VisibilityTest.h"

ENGINE_REGISTER_COMPONENT(VisibilityTest, "VisibilityTest");
