#pragma once
// The highest content rating of the adverts shown.
enum class ContentRating { G = 0, PG = 1, T = 2, MA = 3 };
