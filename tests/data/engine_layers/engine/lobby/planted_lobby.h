// A layer the order does not place.
#pragma once
