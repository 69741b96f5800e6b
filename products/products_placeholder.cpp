// The products windows grow here.
