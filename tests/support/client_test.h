#pragma once

#include "support/test_client.h"

#include <gtest/gtest.h>

// The client has not started yet.
class ClientTest : public testing::Test, public TestClient
{
};

// The client stands in a world that holds only the own character.
class WorldTest : public ClientTest
{
protected:
    void SetUp() override { GoToWorld(); }
};
