// The startup windows grow here.
