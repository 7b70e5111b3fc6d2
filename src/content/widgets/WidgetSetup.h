#pragma once

/// Gives the interface its inline pictures and its click.
void RegisterWidgets();
