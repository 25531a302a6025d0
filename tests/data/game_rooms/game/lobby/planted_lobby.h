// A room the order does not place.
#pragma once
