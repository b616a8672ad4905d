// What tests precompile on top of Precompiled.h.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
