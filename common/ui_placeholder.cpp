// The window toolkit grows here.
