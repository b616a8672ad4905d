// A test named Journey.<Name> with a fixture of its own: JOURNEY(InWorld, Walk) {...}
#pragma once

#include <gtest/gtest.h>

#define JOURNEY(Fixture, Name) GTEST_TEST_(Journey, Name, Fixture, ::testing::internal::GetTestTypeId())
